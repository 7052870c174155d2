/*
 * Finds, checks and converts what a tree of nodes holds, and reports faults at the node where they
 * occur. Lookups of attributes build on one search of the node's own list, while other methods
 * climb the parent links or descend through the children. Those links are plain pointers, so a
 * node must stay where it is once it has children.
 */
#include "source/Element.h"

#include "core/Text.h"
#include "source/Sources.h"

namespace baker {

Element& Element::append(std::string_view name, const Element& writtenAt)
{
    return children.emplace_back(
        Element{.name = std::string(name), .parent = this, .origin = writtenAt.origin, .line = writtenAt.line});
}

const std::string* Element::find(std::string_view attribute) const
{
    // The first match wins if an attribute is there twice. The pointer leads into the list, so it
    // lasts only until that changes.
    for (const auto& [key, value] : attributes)
        if (key == attribute)
            return &value;
    return nullptr;
}

const std::string* Element::inherited(std::string_view attribute) const
{
    const std::string* value = find(attribute);
    // An empty value counts as found and ends the climb.
    return value || !parent ? value : parent->inherited(attribute);
}

const std::string& Element::require(std::string_view attribute) const
{
    const std::string* value = find(attribute);
    if (!value || value->empty())
        fail("<" + name + "> needs " + quote(attribute));
    return *value;
}

std::vector<std::string> Element::list(std::string_view attribute) const
{
    const std::string* value = find(attribute);
    return split(value ? *value : "", ",");
}

std::vector<double> Element::numbers(std::string_view attribute, size_t count) const
{
    // An error from `require` already has its place and passes unchanged; one from the conversion
    // that has none gets this element's.
    const std::vector<double> values = blame([&] { return toNumbers(require(attribute)); });
    if (values.size() != count)
        fail(quote(attribute) + " takes " + std::to_string(count) + " number(s)");
    return values;
}

double Element::number(std::string_view attribute, double otherwise) const
{
    // The fallback serves only a missing attribute: an empty one fails.
    return find(attribute) ? numbers(attribute, 1)[0] : otherwise;
}

bool Element::flag(std::string_view attribute) const
{
    const std::string* value = find(attribute);
    if (value && *value != "true" && *value != "false")
        fail(quote(attribute) + " is either true or false");
    return value && *value == "true";
}

std::string Element::content() const
{
    std::string all = text;
    for (const Element& child : children)
        all += child.content();
    return all;
}

std::vector<const Element*> Element::collect(std::string_view name) const
{
    std::vector<const Element*> found;
    for (const Element& child : children) {
        // A match is not searched further, so an "a" inside another "a" is left out.
        if (child.name == name)
            found.push_back(&child);
        else
            for (const Element* deeper : child.collect(name))
                found.push_back(deeper);
    }
    return found;
}

const Element* Element::enclosing(std::string_view name) const
{
    return !parent || parent->name == name ? parent : parent->enclosing(name);
}

bool Element::contains(const Element& other) const
{
    // Climbs from `other` towards the root, so the cost is its depth and not the size of this
    // subtree.
    return this == &other || (other.parent && contains(*other.parent));
}

std::string Element::place() const
{
    return origin->path.string() + ":" + std::to_string(line);
}

void Element::fail(const std::string& reason) const
{
    const Element* root = this;
    while (root->parent)
        root = root->parent;
    // The root's origin differs when this node was written in another file, and then the message
    // names both files.
    throw Error(place(),
                root->origin == origin ? reason : reason + " (included by " + root->origin->path.string() + ")");
}

} // namespace baker
