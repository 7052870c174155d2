/*
 * Packs rendered pictures onto sheets and writes a sheet as a PNG with an XML index. The
 * constructor fetches one rendering per key, trims it to its ink, sorts the pieces by height and
 * tries several page widths; pieces that find no room go round again for the next page. The entry
 * of each key then ties a place on a page to a place in the untrimmed picture, which writeSheet
 * turns into attributes.
 */
#include "picture/Atlas.h"

#include "core/Text.h"

#include <algorithm>
#include <cmath>

namespace baker {
namespace {

/// Each picture's edge is repeated this far, so that filtering never reads a neighbour.
constexpr int kExtrusion = 2;
constexpr double kWidthGrowth = 1.15;

// A trimmed picture waiting for a page. Its size counts the extrusion on both sides, so a picture
// 20 pixels wide takes a cell of 24. `entry` points into the atlas's map, whose nodes stay put
// while others are added.
struct Piece {
    Image image;
    Atlas::Entry* entry;

    int width() const { return image.width() + 2 * kExtrusion; }
    int height() const { return image.height() + 2 * kExtrusion; }
};

struct Layout {
    /// For each piece its cell, if it found room.
    std::vector<std::optional<Area>> cells;
    int width = 0, height = 0;
    size_t leftOver = 0;
};

/// The ink with one clear pixel round it, which keeps the edge smooth when it is turned or scaled.
Area trimmed(const Image& image)
{
    const Area ink = image.ink();
    // Clamped to the picture: ink at x 10, 20 wide, in a picture 100 wide gives left 9 and width
    // 31 - 9 = 22. A blank picture keeps its top left pixel, so it still gets a cell.
    const int left = std::max(ink.x - 1, 0);
    const int top = std::max(ink.y - 1, 0);
    return {left, top, std::min(ink.x + ink.width + 1, image.width()) - left,
            std::min(ink.y + ink.height + 1, image.height()) - top};
}

/// Drops each piece to the lowest place on the skyline of those before it.
Layout layOut(const std::vector<Piece>& pieces, int pageWidth)
{
    Layout layout;
    // Each key is an x where the height changes, and its value holds up to the next key. After a
    // 100 by 50 piece it is {0: 50, 100: 0}; a 60 by 40 piece on a page 150 wide then fits only at
    // x 0, y 50, and leaves {0: 90, 60: 50, 100: 0}.
    std::map<int, int> skyline = {{0, 0}};
    for (const Piece& piece : pieces) {
        std::optional<Area>& cell = layout.cells.emplace_back();
        for (auto step = skyline.begin(); step != skyline.end() && step->first + piece.width() <= pageWidth; ++step) {
            int y = 0;
            for (auto under = step; under != skyline.end() && under->first < step->first + piece.width(); ++under)
                y = std::max(y, under->second);
            // The strict comparison keeps the leftmost of equally low places.
            if (y + piece.height() <= kLargestSheet && (!cell || y < cell->y))
                cell = Area{step->first, y, piece.width(), piece.height()};
        }
        if (!cell) {
            ++layout.leftOver;
            continue;
        }
        const int right = cell->x + cell->width;
        // The height at the right edge must be noted before the steps under the piece go, or what
        // lies beyond would lose its height.
        skyline.emplace(right, std::prev(skyline.upper_bound(right))->second);
        skyline.erase(skyline.find(cell->x), skyline.find(right));
        skyline[cell->x] = cell->y + cell->height;
        layout.width = std::max(layout.width, right);
        layout.height = std::max(layout.height, cell->y + cell->height);
    }
    return layout;
}

Layout tightestLayout(const std::vector<Piece>& pieces)
{
    double area = 0;
    for (const Piece& piece : pieces)
        area += piece.width() * piece.height();
    Layout best = layOut(pieces, kLargestSheet);
    // Starts near a square and widens by 15% a time: 1,000,000 pixels in all try widths 1000,
    // 1150, 1322 and so on. A layout that leaves pieces over cannot win here; the full-width one
    // stands if no width holds them all.
    for (double width = std::sqrt(area); width < kLargestSheet; width *= kWidthGrowth) {
        Layout layout = layOut(pieces, static_cast<int>(width));
        if (layout.leftOver == 0 && (best.leftOver > 0 || layout.width * layout.height < best.width * best.height))
            best = std::move(layout);
    }
    return best;
}

void paste(const Image& image, const Area& cell, cairo_t* page)
{
    // The fill covers the whole cell but the picture starts inside its border, so the padding
    // repeats the edge pixels there.
    cairo_set_source_surface(page, image.surface(), cell.x + kExtrusion, cell.y + kExtrusion);
    cairo_pattern_set_extend(cairo_get_source(page), CAIRO_EXTEND_PAD);
    cairo_rectangle(page, cell.x, cell.y, cell.width, cell.height);
    cairo_fill(page);
}

} // namespace

Atlas::Atlas(const std::vector<Job>& renderJobs, Bakery& bakery)
{
    std::vector<Piece> pieces;
    for (const Job& job : renderJobs) {
        if (entries_.contains(job.key))
            continue;
        const auto [image, box] = fetchRendering(job, bakery);
        Entry& entry = entries_[job.key];
        entry = {.inPicture = trimmed(image), .width = image.width(), .height = image.height(), .box = box};
        const Piece& piece = pieces.emplace_back(Piece{image.crop(entry.inPicture), &entry});
        if (std::max(piece.width(), piece.height()) > kLargestSheet)
            throw Error(job.source, "the picture makes its sheet over " + toText(kLargestSheet) + " pixels");
    }
    // Tall pieces go first; stable sorting keeps those of one height in the order of the jobs.
    std::ranges::stable_sort(pieces, std::greater(), &Piece::height);

    // Ends because each piece fits an empty page, so a layout places at least the first one.
    while (!pieces.empty()) {
        const Layout layout = tightestLayout(pieces);
        const Canvas page = pages_.emplace_back(layout.width, layout.height).canvas();
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (const std::optional<Area>& cell = layout.cells[i]) {
                const auto& [image, entry] = pieces[i];
                paste(image, *cell, page.get());
                entry->page = static_cast<int>(pages_.size()) - 1;
                entry->onPage = {cell->x + kExtrusion, cell->y + kExtrusion, image.width(), image.height()};
            }
        }
        // This waits until the loop is over, as cells[i] belongs to pieces[i].
        std::erase_if(pieces, [](const Piece& piece) { return piece.entry->page >= 0; });
    }
}

const Image& Atlas::singlePage(const std::string& file) const
{
    if (pages_.size() != 1)
        throw std::runtime_error("the sheet " + quote(file) + " is over " + toText(kLargestSheet) + " pixels");
    return pages_.front();
}

void Atlas::writeSheet(int page, const std::map<std::string, Job>& frames, double density, const fs::path& plist) const
{
    std::string content;
    for (const auto& [name, job] : frames) {
        const Entry& frame = entry(job);
        if (frame.page != page)
            continue;
        content += "  <frame name=" + quote(escapeXml(name)) +
                   numberAttributes({{"x", frame.onPage.x},
                                     {"y", frame.onPage.y},
                                     {"w", frame.onPage.width},
                                     {"h", frame.onPage.height},
                                     {"left", frame.inPicture.x},
                                     {"top", frame.inPicture.y},
                                     {"width", frame.width},
                                     {"height", frame.height}}) +
                   "/>\n";
    }
    writeIndexed(plist, pages_.at(page), "sheet", numberAttributes({{"density", density}}), content);
}

double packingCost(const std::vector<Job>& renderJobs)
{
    // Packing and saving a sheet takes half a second or more, and its pictures are rendered by then.
    double cost = 0.5;
    for (const Job& job : renderJobs)
        cost += job.cost;
    return cost;
}

std::string numberAttributes(std::initializer_list<std::pair<const char*, double>> attributes)
{
    std::string text;
    for (const auto& [name, value] : attributes)
        text += ' ' + std::string(name) + '=' + quote(toText(value));
    return text;
}

void writeIndexed(const fs::path& index, const Image& image, const std::string& tag, const std::string& attributes,
                  const std::string& content)
{
    // The index names the undivided PNG even when saveForGame writes bands in its place.
    // `attributes` and `content` must be XML already, as only the file name is escaped here.
    const fs::path png = fs::path(index).replace_extension(".png");
    image.saveForGame(png);
    writeFile(index, '<' + tag + " image=" + quote(escapeXml(png.filename().string())) + attributes + ">\n" + content +
                         "</" + tag + ">\n");
}

} // namespace baker
