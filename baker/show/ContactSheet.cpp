/*
 * Lays tiles out in rows and paints them, each with its label above, on one image. The layout is
 * tried with ever smaller pictures until the rows fit the height of the sheet, and only the last
 * trial is painted. The places it yields stand in the order of the tiles, so the two are matched
 * by index.
 */
#include "show/ContactSheet.h"

#include <algorithm>

namespace baker {
namespace {

constexpr int kSheetWidth = 1800;
constexpr int kSheetHeight = 1500;
constexpr int kSmallestTile = 120;
constexpr int kGap = 10;
constexpr int kFontSize = 14;
constexpr int kLetterWidth = 7;
constexpr int kLabelHeight = 20;
constexpr int kChequer = 12;

/// Where each tile's picture goes when none may be longer than `longest`.
std::vector<Area> arrange(const std::vector<Tile>& tiles, int longest, Area& whole)
{
    std::vector<Area> places;
    whole = {};
    int x = kGap, y = kGap + kLabelHeight;
    for (const auto& [label, image] : tiles) {
        // Pictures are shrunk but never enlarged. With `longest` 300, one of 600 by 300 becomes
        // 300 by 150.
        const double scale = std::min(1.0, longest / static_cast<double>(std::max(image.width(), image.height())));
        const int width = std::max(1, static_cast<int>(image.width() * scale));
        // A label wider than its picture widens the tile: ten letters over a picture 40 wide take
        // 70 + 10 pixels. The size counts bytes, so letters beyond ASCII reserve more.
        const int room = std::max(width, static_cast<int>(label.size()) * kLetterWidth) + kGap;
        // The second test keeps a tile too wide for any row from leaving an empty row before it.
        if (x + room > kSheetWidth && x > kGap) {
            x = kGap;
            y = whole.height + kLabelHeight;
        }
        places.push_back({x, y, width, std::max(1, static_cast<int>(image.height() * scale))});
        x += room;
        whole.width = std::max(whole.width, x);
        whole.height = std::max(whole.height, y + places.back().height + kGap);
    }
    return places;
}

void drawTile(cairo_t* canvas, const Image& image, const Area& place)
{
    cairo_save(canvas);
    cairo_translate(canvas, place.x, place.y);
    cairo_rectangle(canvas, 0, 0, place.width, place.height);
    cairo_clip(canvas);
    cairo_set_source_rgb(canvas, 0.66, 0.76, 0.81);
    cairo_paint(canvas);
    cairo_set_source_rgb(canvas, 0.69, 0.79, 0.84);
    for (int y = 0; y < place.height; y += kChequer)
        for (int x = y % (2 * kChequer); x < place.width; x += 2 * kChequer)
            cairo_rectangle(canvas, x, y, kChequer, kChequer);
    cairo_fill(canvas);
    cairo_scale(canvas, 1.0 * place.width / image.width(), 1.0 * place.height / image.height());
    cairo_set_source_surface(canvas, image.surface(), 0, 0);
    cairo_paint(canvas);
    cairo_restore(canvas);
}

} // namespace

Image contactSheet(const std::vector<Tile>& tiles)
{
    Area whole;
    std::vector<Area> places;
    // If even the smallest size does not fit, its layout stays and the sheet grows taller than
    // `kSheetHeight`.
    for (int longest = kSheetHeight; longest >= kSmallestTile; longest -= kGap) {
        places = arrange(tiles, longest, whole);
        if (whole.height <= kSheetHeight)
            break;
    }
    Image sheet(whole.width, whole.height);
    const Canvas canvas = sheet.canvas();
    cairo_set_source_rgb(canvas.get(), 0.16, 0.19, 0.25);
    cairo_paint(canvas.get());
    cairo_set_source_rgb(canvas.get(), 1, 1, 1);
    for (size_t i = 0; i < tiles.size(); ++i) {
        drawTile(canvas.get(), tiles[i].image, places[i]);
        writeLabel(canvas.get(), tiles[i].label, places[i].x, places[i].y - kGap / 2.0);
    }
    return sheet;
}

void writeLabel(cairo_t* canvas, const std::string& text, double x, double y)
{
    cairo_select_font_face(canvas, "Andika", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(canvas, kFontSize);
    cairo_move_to(canvas, x, y);
    cairo_show_text(canvas, text.c_str());
    // The text leaves a current point at its end, from which a following arc would draw a line.
    cairo_new_path(canvas);
}

} // namespace baker
