/*
 * Picks what a subject names out of the sources and turns it into tiles. A viewer is made with the
 * patterns, then fed a sheet, a source or the ids of library sources; pictures, glyphs and ids
 * gather as drawings, while armatures are posed into tiles at once. Finishing renders the gathered
 * drawings in parallel and puts them before the armature tiles, so it must come last. Work that
 * may fail on one item runs inside the bakery's `attempt`, so that the others still appear.
 */
#include "show/Show.h"

#include "bake/Catalog.h"
#include "core/Parallel.h"
#include "core/Text.h"
#include "show/Puppet.h"

#include <algorithm>

namespace baker {
namespace {

constexpr int kFramesOfOneMovement = 12;
constexpr int kFramesOfSeveralMovements = 6;
constexpr const char* kSwatch = "M0 0H80V80H0Z";

const std::set<std::string> kPaints = {"linearGradient", "radialGradient", "pattern"};
// Definitions that show nothing by themselves when used, so no tile is made for them.
const std::set<std::string> kUnseen = {"filter", "clipPath", "mask", "marker", "stop"};

using Names = std::vector<std::string>;

/// Gathers the tiles whose names fit some patterns; all of them if there are no patterns.
class Viewer {
public:
    Viewer(Names patterns, const Sources& sources, Bakery& bakery)
        : patterns_(std::move(patterns)), sources_(sources), bakery_(bakery)
    {
    }

    void showSource(const Source& source)
    {
        const Catalog catalog = readCatalog(source, sources_, bakery_);
        for (const Picture& picture : catalog.pictures)
            showPicture(picture);
        for (const Font& font : catalog.fonts)
            if (wants({font.file}))
                drawings_.insert(drawings_.end(), font.glyphs.begin(), font.glyphs.end());
        for (const Armature& armature : catalog.armatures)
            showArmature(armature);
        // Patterns that picked nothing from the catalog are tried as ids, as is a source without
        // anything to bake.
        if (drawings_.empty() && tiles_.empty())
            showIds(source);
    }

    void showSheet(const std::string& file)
    {
        for (const Picture& picture : readCatalog(sources_, bakery_).pictures)
            if (!picture.frames.empty() && std::ranges::count(picture.sheets, file) > 0)
                showPicture(picture);
    }

    void showIds(const Source& source)
    {
        // An id can be asked for with or without its '#'. Where several elements share it, the
        // first decides.
        for (const auto& [id, elements] : source.ids)
            if (wants({id, '#' + id}) && !kUnseen.contains(elements.front()->name))
                bakery_.attempt(source.path, [&] { showId(id, *elements.front(), source); });
    }

    std::vector<Tile> finish()
    {
        std::vector<Tile> tiles(drawings_.size());
        inParallel(tiles.size(), [&](size_t i) {
            bakery_.attempt(drawings_[i].source, [&] {
                const auto [image, box] = fetchRendering(renderJob(drawings_[i], kDefaultDensity), bakery_);
                tiles[i] = {drawings_[i].label + " [" + box.text() + ']', image};
            });
        });
        // A drawing that failed left its tile untouched. One that succeeded has at least its box
        // in the label, so an empty label marks a failure.
        std::erase_if(tiles, [](const Tile& tile) { return tile.label.empty(); });
        tiles.insert(tiles.end(), tiles_.begin(), tiles_.end());
        return tiles;
    }

private:
    bool wants(const Names& names) const
    {
        // A name fits by its whole path, its file name or its stem: "ui/star.png" is tried as
        // such, as "star.png" and as "star".
        for (const std::string& pattern : patterns_)
            for (const fs::path name : names)
                if (matches(pattern, name) || matches(pattern, name.filename()) || matches(pattern, name.stem()))
                    return true;
        // Without patterns everything named is wanted, but something with no names at all is not.
        return patterns_.empty() && !names.empty();
    }

    void showPicture(const Picture& picture)
    {
        if (!wants(picture.frames) && !wants(picture.files))
            return;
        drawings_.push_back(picture.drawing);
        drawings_.back().label = fs::path(picture.drawing.label).filename();
    }

    void showId(const std::string& id, const Element& definition, const Source& source)
    {
        // Builds a <picture> round the definition, as if it stood in the source, so that the usual
        // reading of drawings applies.
        Element picture = {.name = "picture", .parent = &source.root, .origin = &source, .line = definition.line};
        // A shape with no fill and no stroke of its own would be invisible; in SVG it inherits
        // this one.
        if (const std::string* fill = definition.find("fill"); fill && *fill == "none")
            picture.attributes = {{"stroke", "black"}};
        // A gradient or pattern cannot be used as a shape, so it fills a square of 80 by 80
        // instead.
        if (kPaints.contains(definition.name))
            picture.append("path", picture).attributes = {{"d", kSwatch}, {"fill", "url(#" + id + ")"}};
        else
            picture.append("use", picture).attributes = {{"href", '#' + id}};
        drawings_.push_back(readDrawing(picture, '#' + id, sources_));
    }

    void showArmature(const Armature& armature)
    {
        std::vector<const Movement*> movements;
        for (const Movement& movement : armature.movements)
            if (wantsMovement(armature, movement))
                movements.push_back(&movement);
        // Leaves before the puppet is made, since making it renders all the art of the armature.
        if (movements.empty() && !wants(armature.names))
            return;

        const Puppet puppet(armature, bakery_);
        if (wants(armature.names))
            tiles_.push_back(puppet.rest(/*marked=*/!patterns_.empty()));
        const int count = movements.size() == 1 ? kFramesOfOneMovement : kFramesOfSeveralMovements;
        for (const Movement* movement : movements)
            std::ranges::copy(puppet.film(*movement, count), std::back_inserter(tiles_));
    }

    // Movements are shown only on request, by a pattern such as "name/movement". Without patterns,
    // or with none that has a slash, an armature shows just its rest pose.
    bool wantsMovement(const Armature& armature, const Movement& movement) const
    {
        for (const std::string& pattern : patterns_)
            for (const std::string& name : armature.names)
                if (pattern.find('/') != pattern.npos && matches(pattern, name + '/' + movement.name))
                    return true;
        return false;
    }

    Names patterns_;
    const Sources& sources_;
    Bakery& bakery_;
    std::vector<Drawing> drawings_;
    std::vector<Tile> tiles_;
};

} // namespace

std::vector<Tile> tilesFor(const Names& subject, const fs::path& assets, Bakery& bakery)
{
    const Sources sources(assets);
    const std::string& first = subject.at(0);
    const bool showsIds = first.starts_with('#');
    // An id is itself a pattern, so it stays in the list; a file name is not, and only what
    // follows it is passed on.
    Viewer viewer({subject.begin() + (showsIds ? 0 : 1), subject.end()}, sources, bakery);
    if (first.ends_with(".plist"))
        viewer.showSheet(first);
    for (const Source& source : sources.all()) {
        std::error_code missing;
        // With an error code, a subject that is no existing file, such as an id, compares as
        // different instead of throwing.
        if (fs::equivalent(source.path, first, missing))
            viewer.showSource(source);
        else if (source.inLibrary && source.fault)
            bakery.attempt(source.path, [&] { std::rethrow_exception(source.fault); });
        else if (source.inLibrary && showsIds)
            viewer.showIds(source);
    }
    return viewer.finish();
}

} // namespace baker
