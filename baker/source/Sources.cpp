#include "source/Sources.h"

#include "core/Parallel.h"
#include "core/Text.h"
#include "source/Variants.h"

#include <tinyxml2.h>

#include <array>

namespace baker {
namespace {

using Elements = std::vector<const Element*>;

void copyXml(const tinyxml2::XMLElement& xml, Element& element)
{
    element.line = xml.GetLineNum();
    for (const auto* attribute = xml.FirstAttribute(); attribute; attribute = attribute->Next()) {
        const std::string name = attribute->Name();
        element.attributes.emplace_back(name == "xlink:href" ? "href" : name, attribute->Value());
    }
    for (const auto* node = xml.FirstChild(); node; node = node->NextSibling()) {
        if (node->ToElement())
            copyXml(*node->ToElement(), element.append(node->Value(), element));
        else if (node->ToText())
            element.append(Element::kText, element).text = node->Value();
    }
}

void parse(Source& source)
{
    tinyxml2::XMLDocument xml;
    if (xml.Parse(readFile(source.path).c_str()) != tinyxml2::XML_SUCCESS)
        throw Error(source.path.string() + ":" + std::to_string(xml.ErrorLineNum()), xml.ErrorStr());
    if (!xml.RootElement() || xml.RootElement()->Name() != std::string_view("svg"))
        throw Error(source.path, "the outermost element must be <svg>");
    copyXml(*xml.RootElement(), source.written);
    for (const std::string_view kind : {"table", "template"})
        for (const Element* pattern : source.written.collect(kind))
            source.patterns[pattern->require("id")].push_back(pattern);
}

/// The element that a definition belongs to: its parent, or the parent of its <defs>.
const Element& owner(const Element& definition)
{
    return definition.parent->name == "defs" ? owner(*definition.parent) : *definition.parent;
}

/// The element within which an override holds. A repetition or include that brings only definitions is no limit to it.
const Element& reachOf(const Element& definition)
{
    const Element& home = owner(definition);
    const auto holds = [&](const char* name) { return !home.collect(name).empty(); };
    const bool draws = std::ranges::any_of(std::array{"picture", "bone", "display"}, holds);
    return home.name == Element::kScope && !draws ? reachOf(home) : home;
}

void indexIds(Source& source, const Element& element)
{
    for (const Element& child : element.children) {
        if (const std::string* id = child.find("id"))
            (child.flag("override") ? source.overrides : source.ids)[*id].push_back(&child);
        if (child.name == "style" && &owner(child) == &source.root)
            source.styles.push_back(&child);
        indexIds(source, child);
    }
}

Elements lookUp(const IdIndex& index, std::string_view id)
{
    const auto entry = index.find(id);
    return entry == index.end() ? Elements() : entry->second;
}

/// Those of the candidates that share the closest ancestor with `user`; all of them if they are in another tree.
Elements nearest(const Elements& candidates, const Element& user)
{
    for (const Element* scope = &user; scope && candidates.size() > 1; scope = scope->parent) {
        Elements inside;
        std::ranges::copy_if(candidates, std::back_inserter(inside), [&](auto* one) { return scope->contains(*one); });
        if (!inside.empty())
            return inside;
    }
    return candidates;
}

const Source& hostOf(const Element& element)
{
    return element.parent ? hostOf(*element.parent) : *element.origin;
}

} // namespace

Sources::Sources(const fs::path& assets) : assets_(assets)
{
    for (const fs::path& file : listFiles(assets)) {
        if (file.extension() != ".svg")
            continue;
        Source& source = sources_.emplace_back();
        source.path = assets / file;
        source.inLibrary = *file.begin() == "library";
        source.written.origin = source.root.origin = &source;
        source.written.name = source.root.name = "svg";
    }
    const auto forEachSource = [this](auto work) {
        inParallel(sources_.size(), [&](size_t i) {
            try {
                if (!sources_[i].fault)
                    work(sources_[i]);
            } catch (...) {
                sources_[i].fault = std::current_exception();
            }
        });
    };
    forEachSource(parse);
    forEachSource([this](Source& source) {
        spellOut(source.written, source.root, *this);
        indexIds(source, source.root);
    });
}

const Element& Sources::findPattern(std::string_view id, const Element& user) const
{
    return find(&Source::patterns, id, user);
}

const Element& Sources::findId(std::string_view id, const Element& user, const Element& picture) const
{
    // An override may build on what it replaces, so it does not apply inside itself.
    const Elements overrides = lookUp(hostOf(picture).overrides, id);
    for (const Element* scope = &picture; scope; scope = scope->parent)
        for (const Element* one : overrides)
            if (&reachOf(*one) == scope && !one->contains(user))
                return *one;
    return find(&Source::ids, id, user);
}

const Element& Sources::find(Index index, std::string_view id, const Element& user) const
{
    // The copy of a template means the ids of its own file first, and those of the file that includes it last.
    const Source& host = hostOf(user);
    const Elements local = lookUp(host.*index, id);
    Elements found = local;
    if (user.origin != &host)
        std::erase_if(found, [&](auto* one) { return one->origin != user.origin; });
    if (found.empty())
        found = lookUp(user.origin->*index, id);
    if (found.empty())
        found = findShared(index, id, *user.origin);
    if (found.empty())
        found = local.empty() ? findShared(index, id, host) : local;

    found = nearest(found, user);
    if (found.empty())
        user.fail((index == &Source::ids ? "unknown id " : "unknown table or template ") + quote(id));
    if (found.size() > 1)
        user.fail("id " + quote(id) + " is ambiguous: " + found[0]->place() + " and " + found[1]->place());
    return *found.front();
}

Elements Sources::findShared(Index index, std::string_view id, const Source& from) const
{
    const auto among = [&](auto isWanted) {
        Elements found;
        for (const Source& source : sources_)
            if ((source.*index).contains(id) && isWanted(source))
                std::ranges::copy(lookUp(source.*index, id), std::back_inserter(found));
        return found;
    };
    for (fs::path folder = from.path.parent_path(); !from.inLibrary && folder != assets_; folder = folder.parent_path())
        if (Elements found = among([&](const Source& one) { return one.path.parent_path() == folder; }); !found.empty())
            return found;
    return among([](const Source& one) { return one.inLibrary; });
}

void Sources::checkLibrary() const
{
    for (const Index index : {&Source::ids, &Source::patterns}) {
        std::map<std::string_view, const Element*> seen;
        for (const Source& source : sources_) {
            if (!source.inLibrary)
                continue;
            for (const auto& [id, elements] : source.*index) {
                for (const Element* element : elements) {
                    // The copies that one line makes of itself are each other's neighbours, not rivals.
                    const Element* first = seen.emplace(id, element).first->second;
                    if (first != element && first->place() != element->place())
                        element->fail("id " + quote(id) + " is already defined at " + first->place());
                }
            }
        }
    }
}

} // namespace baker
