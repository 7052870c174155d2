/*
 * Turns an armature element into bones, displays and movements. The bones are read first, each
 * with its pivot and boxes mapped into the armature's space, then their ancestry is checked, and
 * only then are the movements read, because their keys are checked against finished bones. A
 * bone's displays are either its display elements or, failing those, the bone element itself.
 */
#include "armature/Armature.h"

#include "armature/Movement.h"
#include "armature/Placement.h"
#include "core/Text.h"

#include <algorithm>
#include <set>

namespace baker {
namespace {

// Scopes are looked through, but a group counts as art without a look inside, even if it is empty.
bool hasArt(const Element& element)
{
    return std::ranges::any_of(element.children, [](const Element& child) {
        if (child.name == Element::kScope)
            return hasArt(child);
        return child.name != "defs" && child.name != Element::kText && !child.flag("override");
    });
}

/// Whether a bone or group has a shape that is in none of its displays.
bool hasStrayShape(const Element& element)
{
    static const std::set<std::string> kShapes = {"use",  "path",    "rect",     "circle", "ellipse",
                                                  "line", "polygon", "polyline", "text"};
    // Only groups and scopes are entered. A display is neither, so the shapes inside it do not
    // count as stray.
    return std::ranges::any_of(element.children, [](const Element& child) {
        if (child.flag("override"))
            return false;
        return child.name == "g" || child.name == Element::kScope ? hasStrayShape(child) : kShapes.contains(child.name);
    });
}

Display readDisplay(const Element& element, const std::string& label, const Placement& placement,
                    const Sources& sources)
{
    // A display with neither a box nor a pad falls back on what its bone gives. When the bone
    // itself serves as the display, its element is read directly.
    const bool takesBoxOfBone = element.name == "display" && !element.find("box") && !element.find("pad");
    std::optional<Box> box = readBox(takesBoxOfBone ? *element.enclosing("bone") : element);
    if (box)
        box = placement.apply(*box);
    // The blank flag makes a drawing of an element that has no art, where a box alone would become
    // an invisible display.
    if (hasArt(element) || element.flag("blank")) {
        Drawing art = readDrawing(element, label, sources);
        art.box = box;
        return {.art = std::move(art)};
    }
    if (!box)
        element.fail("a display of " + quote(label) + " needs art or a box");
    return {.invisibleBox = *box};
}

Bone readBone(const Element& element, const Sources& sources)
{
    if (!element.collect("bone").empty())
        element.fail("bones are not nested: name the \"parent\"");
    // The placement is that of the parent element, so a transform on the bone element itself does
    // not move the pivot or the boxes.
    const Placement placement(*element.parent);
    const std::vector<double> pivot = element.find("pivot") ? element.numbers("pivot", 2) : std::vector{0.0, 0.0};
    const std::string* parent = element.inherited("parent");
    Bone bone = {.name = element.require("name"),
                 .parent = parent ? *parent : "",
                 .pivot = placement.apply(Point{pivot[0], pivot[1]}),
                 .stretch = placement.stretch()};

    std::vector<const Element*> displays = element.collect("display");
    if (!displays.empty() && hasStrayShape(element))
        element.fail("the bone " + quote(bone.name) + " has art outside its displays");
    // A bone without display elements becomes its own single display if it has art or a box.
    // Otherwise it has no displays at all and can still carry other bones.
    if (displays.empty() && (hasArt(element) || element.find("box")))
        displays.push_back(&element);
    for (const Element* display : displays)
        bone.displays.push_back(readDisplay(*display, bone.name, placement, sources));

    // Without displays the default has to be -1, since checkDisplay would refuse 0 for an empty
    // list.
    bone.shown = static_cast<int>(element.number("shown", displays.empty() ? -1 : 0));
    element.blame([&] { checkDisplay(bone, bone.shown); });
    return bone;
}

void checkAncestry(const Armature& armature, const Bone& bone, const Element& element)
{
    // findBone gives the first bone of a name, so a second one of that name sees an address other
    // than its own. This needs bone to be the element inside armature.bones, not a copy.
    if (armature.findBone(bone.name) != &bone)
        element.fail("there are two bones " + quote(bone.name));
    std::set<const Bone*> seen;
    // Walks up to the root. If a has the parent b and b has the parent a, the walk from a records
    // a, then b, and fails when a comes round again. The parent is looked up before the step,
    // which would otherwise go on from a null pointer.
    for (const Bone* child = &bone; !child->parent.empty(); child = armature.findBone(child->parent)) {
        if (!armature.findBone(child->parent))
            element.fail("unknown bone " + quote(child->parent));
        if (!seen.insert(child).second)
            element.fail("the bone " + quote(child->name) + " is its own ancestor");
    }
}

} // namespace

const Bone* Armature::findBone(const std::string& name) const
{
    const auto bone = std::ranges::find(bones, name, &Bone::name);
    return bone == bones.end() ? nullptr : &*bone;
}

Armature readArmature(const Element& element, const Sources& sources)
{
    Armature armature = {.source = element.place(),
                         .names = split(element.require("name"), ","),
                         .files = split(element.require("file"), ","),
                         .density = readDensity(element)};

    const std::vector<const Element*> bones = element.collect("bone");
    for (const Element* bone : bones)
        armature.bones.push_back(readBone(*bone, sources));
    // This waits until all bones are read, so a bone may name a parent that stands after it.
    for (size_t i = 0; i < bones.size(); ++i)
        checkAncestry(armature, armature.bones[i], *bones[i]);

    for (const Element* movement : element.collect("movement")) {
        // A name such as "walk,run" gives two movements with the same content, and a name repeated
        // within the list is refused too.
        for (const std::string& name : split(movement->require("name"), ",")) {
            if (std::ranges::count(armature.movements, name, &Movement::name) > 0)
                movement->fail("there are two movements " + quote(name));
            armature.movements.push_back(readMovement(*movement, name, armature));
        }
    }
    return armature;
}

} // namespace baker
