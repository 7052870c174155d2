#pragma once

#include "core/Files.h"
#include "source/Element.h"

#include <deque>
#include <exception>
#include <map>

namespace baker {

/// Elements by their id.
using IdIndex = std::map<std::string, std::vector<const Element*>, std::less<>>;

/// One SVG file.
struct Source {
    fs::path path;
    bool inLibrary = false;
    /// The file as it was written, and its tables and templates.
    Element written;
    IdIndex patterns;
    /// The file with its variants and includes spelt out, its ids, those that override, and its file-wide styles.
    Element root;
    IdIndex ids;
    IdIndex overrides;
    std::vector<const Element*> styles;
    /// Why the file could not be read, if it could not.
    std::exception_ptr fault;
};

/// All SVG files of the assets, and the rules by which they find each other's ids.
class Sources {
public:
    /// Reads every file. One that is broken gets a `fault` and stays empty, so that the others can still be used.
    explicit Sources(const fs::path& assets);

    const std::deque<Source>& all() const { return sources_; }

    /// The table or template that `id` means where `user` stands. Fails if there is none, or several.
    const Element& findPattern(std::string_view id, const Element& user) const;

    /// The element that `id` means where `user` stands, while `picture` is drawn. Fails if there is none, or several.
    const Element& findId(std::string_view id, const Element& user, const Element& picture) const;

    /// Fails if the library defines an id twice.
    void checkLibrary() const;

private:
    using Index = IdIndex Source::*;

    const Element& find(Index index, std::string_view id, const Element& user) const;
    std::vector<const Element*> findShared(Index index, std::string_view id, const Source& from) const;

    fs::path assets_;
    std::deque<Source> sources_;
};

} // namespace baker
