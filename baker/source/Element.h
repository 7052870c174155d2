#pragma once

#include "core/Error.h"

#include <list>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

struct Source;

/// A node of a source file.
struct Element {
    /// The name of a node that holds only `text`.
    static constexpr std::string_view kText = "#text";
    /// The name of a node that draws no group, but keeps together the ids of one repetition or one include.
    static constexpr std::string_view kScope = "#scope";

    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;
    std::list<Element> children;
    const Element* parent = nullptr;
    /// The file it was written in, which for the copy of a template is not the file it is in.
    const Source* origin = nullptr;
    int line = 0;

    /// Appends a child without attributes or children, written where `writtenAt` is.
    Element& append(std::string_view name, const Element& writtenAt);

    /// An attribute's value, or null.
    const std::string* find(std::string_view attribute) const;
    /// An attribute's value on this element or else on the nearest ancestor, or null.
    const std::string* inherited(std::string_view attribute) const;
    /// An attribute's value. Fails if it is missing.
    const std::string& require(std::string_view attribute) const;
    /// The names that an attribute lists; none if it is missing.
    std::vector<std::string> list(std::string_view attribute) const;
    /// An attribute's `count` numbers. Fails on anything else.
    std::vector<double> numbers(std::string_view attribute, size_t count) const;
    /// An attribute's number, or `otherwise` if it is missing.
    double number(std::string_view attribute, double otherwise) const;
    /// Whether an attribute is "true".
    bool flag(std::string_view attribute) const;

    /// The text of the children.
    std::string content() const;
    /// The descendants of that name, in order, without looking inside them.
    std::vector<const Element*> collect(std::string_view name) const;
    /// The nearest ancestor of that name, or null.
    const Element* enclosing(std::string_view name) const;
    /// Whether this is `other` or an ancestor of it.
    bool contains(const Element& other) const;

    /// "file:line".
    std::string place() const;
    /// Throws an `Error` at this place.
    [[noreturn]] void fail(const std::string& reason) const;

    /// Returns `work()`, and gives this place to any error that has none.
    template <typename Work>
    auto blame(Work work) const
    {
        try {
            return work();
        } catch (const Error&) {
            throw;
        } catch (const std::exception& error) {
            fail(error.what());
        }
    }
};

} // namespace baker
