#pragma once

#include "picture/Image.h"

namespace baker {

/// One picture of a contact sheet.
struct Tile {
    std::string label;
    Image image;
};

/// The tiles in labelled rows on a chequered ground, as large as their number allows.
Image contactSheet(const std::vector<Tile>& tiles);

/// Writes small type with its baseline starting at the given pixel, in the canvas's current colour.
void writeLabel(cairo_t* canvas, const std::string& text, double x, double y);

} // namespace baker
