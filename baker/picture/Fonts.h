#pragma once

#include "core/Bakery.h"
#include "picture/Drawing.h"

namespace baker {

/// A <font>: a drawing for each character, whose label is that character.
struct Font {
    std::string file;
    double density = kDefaultDensity;
    double lineHeight = 0;
    double spacing = 0;
    std::vector<Drawing> glyphs;
};

/// Reads a <font>.
Font readFont(const Element& element, const Sources& sources);

/// Adds the job that makes a bitmap font.
void addFontJob(const Font& font, Bakery& bakery);

} // namespace baker
