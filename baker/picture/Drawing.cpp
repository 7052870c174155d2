/*
 * Turns a picture element into a self-contained SVG string, and reads the settings that go with
 * it. Writer copies the element inside groups that carry what its ancestors pass down, and swaps
 * each reference for a number that define hands out. The definitions so collected are written
 * last, and may themselves add more. The finished Drawing can be compared by its identity, which
 * leaves out where it was written.
 */
#include "picture/Drawing.h"

#include "core/Digest.h"
#include "core/Text.h"
#include "source/Sources.h"

#include <algorithm>
#include <set>

namespace baker {
namespace {

/// Elements of ours that are drawn as groups, and the attributes of theirs that are not about drawing.
const std::set<std::string_view> kGroups = {"g", "sheet", "picture", "armature", "bone", "display", "font", "glyph"};
// These are dropped only where an element becomes a group: the width of a <rect> is still written.
const std::set<std::string_view> kOwnAttributes = {
    "file",   "frame", "sheet", "box",     "pad",     "blank", "density", "name",    "pivot",      "shown",
    "parent", "chars", "char",  "spacing", "viewBox", "width", "height",  "version", "line-height"};

/// Writes a picture as SVG. Each definition it reaches is copied under a number, so ids of different files never clash
/// and renaming one bakes nothing again.
class Writer {
public:
    Writer(const Element& picture, const Sources& sources) : picture_(picture), sources_(sources) {}

    // Callable only on a temporary, since it moves the text out and leaves the writer spent.
    std::string write() &&
    {
        // The styles of the picture's own file come first and so take the lowest numbers;
        // attributesOf adds those of other files when an element there has a class.
        for (const Element* style : picture_.origin->styles)
            define(*style);
        const size_t groups = openInherited(picture_.parent);
        writeElement(picture_);
        for (size_t i = 0; i < groups; ++i)
            svg_ += "</g>";

        svg_ += "<defs>";
        // Counts by index and reads the size anew each time, because writing one definition can
        // append others. Definitions that refer to each other still end, as define adds each
        // element once.
        for (size_t i = 0; i < definitions_.size(); ++i)
            writeElement(*definitions_[i], " id=\"d" + std::to_string(i) + '"');
        svg_ += "</defs>";
        return std::move(svg_);
    }

private:
    /// Opens a group for each ancestor that has something to pass down, and counts them.
    size_t openInherited(const Element* ancestor)
    {
        if (!ancestor)
            return 0;
        // Recursion reaches the outermost ancestor first, so the groups nest as the ancestors do
        // and the nearest one has the last word. An ancestor with nothing to pass on opens no
        // group and is not counted, which keeps the closing tags in write() even.
        const size_t outer = openInherited(ancestor->parent);
        const std::string attributes = attributesOf(*ancestor, true);
        if (attributes.empty())
            return outer;
        svg_ += "<g" + attributes + ">";
        return outer + 1;
    }

    void writeElement(const Element& element, const std::string& id = {})
    {
        if (element.name == "feDropShadow")
            element.fail("the renderer has no feDropShadow: use feGaussianBlur, feOffset and feMerge");
        if (element.name == Element::kText) {
            // Text in a <style> may hold url() references, which must be renumbered like those in
            // attributes; other text is only escaped.
            svg_ += escapeXml(element.parent->name == "style" ? resolveUrls(element.text, element) : element.text);
            return;
        }
        // A scope leaves no element of its own, just its children.
        if (element.name == Element::kScope)
            return writeChildren(element);

        const bool isGroup = kGroups.contains(element.name);
        const std::string name = isGroup ? "g" : element.name;
        svg_ += '<' + name + id + attributesOf(element, isGroup) + '>';
        writeChildren(element);
        svg_ += "</" + name + '>';
    }

    void writeChildren(const Element& element)
    {
        for (const Element& child : element.children)
            if (child.name != "defs" && !child.flag("override"))
                writeElement(child);
    }

    std::string attributesOf(const Element& element, bool isGroup)
    {
        std::string text;
        for (const auto& [name, value] : element.attributes) {
            // The old id goes because write() gives each definition its number as id.
            if (name == "id" || name == "override" || name.starts_with("xmlns") ||
                (isGroup && kOwnAttributes.contains(name)))
                continue;
            if (name == "class")
                for (const Element* style : element.origin->styles)
                    define(*style);
            text += ' ' + name + "=\"";
            text += escapeXml(name == "href" ? resolve(value, element) : resolveUrls(value, element));
            text += '"';
        }
        return text;
    }

    std::string resolveUrls(std::string_view text, const Element& user)
    {
        constexpr std::string_view kOpening = "url(";
        if (text.find("var(") != text.npos)
            user.fail("the renderer has no var(): use currentColor, a table or a template");
        std::string resolved;
        // Each turn copies up to and including "url(", adds the new reference and leaves the text
        // at the closing bracket. So "url(#glow) x" gives "url(#d0" with ") x" still to go, if the
        // glow is the first definition. Quotes round the reference are dropped.
        for (size_t at = text.find(kOpening); at != text.npos; at = text.find(kOpening)) {
            const size_t start = at + kOpening.size();
            const size_t end = text.find(')', start);
            const std::vector<std::string> reference = split(text.substr(start, end - start), "'\"");
            if (end == text.npos || reference.size() != 1)
                user.fail("malformed url() in " + quote(text));
            resolved += text.substr(0, start);
            resolved += resolve(reference.front(), user);
            text.remove_prefix(end);
        }
        return resolved += text;
    }

    std::string resolve(const std::string& reference, const Element& user)
    {
        if (!reference.starts_with('#'))
            user.fail("a reference must be \"#id\", not " + quote(reference));
        // Anything but a local "#id" has been refused by now, which keeps the SVG free of outside
        // files.
        return "#d" + std::to_string(define(sources_.findId(reference.substr(1), user, picture_)));
    }

    size_t define(const Element& definition)
    {
        // Compared by address, so an element reached by several references keeps one number.
        // Numbers follow the order of first use and do not depend on the ids.
        const size_t number = std::ranges::find(definitions_, &definition) - definitions_.begin();
        if (number == definitions_.size())
            definitions_.push_back(&definition);
        return number;
    }

    const Element& picture_;
    const Sources& sources_;
    std::vector<const Element*> definitions_;
    std::string svg_;
};

} // namespace

std::string Box::text() const
{
    return toText(x) + ' ' + toText(y) + ' ' + toText(width) + ' ' + toText(height);
}

std::string Drawing::identity() const
{
    constexpr std::string_view kRevision = "drawing 1";
    // The pad counts only without a stated box. The label and source are left out, so one picture
    // written in two places has one identity.
    return digest({kRevision, svg, box ? box->text() : toText(pad), mayBeBlank ? "blank" : ""});
}

std::optional<Box> readBox(const Element& element)
{
    if (!element.find("box"))
        return std::nullopt;
    // For example "0 -20 30 40" starts 20 points above the origin; a width or height of 0 is
    // refused.
    const std::vector<double> numbers = element.numbers("box", 4);
    if (numbers[2] <= 0 || numbers[3] <= 0)
        element.fail("a box is \"x y width height\", and needs some width and height");
    return Box{numbers[0], numbers[1], numbers[2], numbers[3]};
}

double readDensity(const Element& element)
{
    const double density = element.number("density", kDefaultDensity);
    if (density <= 0)
        element.fail("the density must be above 0");
    return density;
}

Drawing readDrawing(const Element& element, std::string label, const Sources& sources)
{
    return {.source = element.place(),
            .label = std::move(label),
            .svg = Writer(element, sources).write(),
            .box = readBox(element),
            .pad = element.number("pad", 0),
            .mayBeBlank = element.flag("blank")};
}

} // namespace baker
