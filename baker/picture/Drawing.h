#pragma once

#include "source/Element.h"

#include <optional>

namespace baker {

class Sources;

constexpr double kDefaultDensity = 2;

/// A rectangle in points, y down.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;

    /// "x y width height".
    std::string text() const;
};

/// All that decides the pixels of one picture.
struct Drawing {
    /// Where it was written, and what to call it in messages.
    std::string source;
    std::string label;
    /// SVG content that refers to nothing outside itself.
    std::string svg;
    /// Measured from the ink, and grown by `pad`, if it is not stated.
    std::optional<Box> box;
    double pad = 0;
    bool mayBeBlank = false;

    /// The same for two drawings that look the same, wherever they were written.
    std::string identity() const;
};

/// The `box` attribute of an element, if it has one.
std::optional<Box> readBox(const Element& element);

/// The pixels a point that an element states, or the default.
double readDensity(const Element& element);

/// The drawing of an element, with what it inherits and every definition that it uses.
Drawing readDrawing(const Element& element, std::string label, const Sources& sources);

} // namespace baker
