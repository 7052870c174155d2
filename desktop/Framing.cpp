/*
 * Clamps a window's shape to a range of width-to-height ratios, and centres a shape in a room,
 * scaled by the smaller side ratio to fit or the larger to cover.
 */
#include "Framing.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr float kWidest = 3.0f / 4;
constexpr float kNarrowest = 9.0f / 20;

} // namespace

Size pictureShapeFor(Size window)
{
    // A 1000 by 800 window is too wide, so it gives 600 by 800.
    if (window.width > window.height * kWidest)
        return {std::round(window.height * kWidest), window.height};
    if (window.width < window.height * kNarrowest)
        return {window.width, std::round(window.width / kNarrowest)};
    return window;
}

Rect fitInto(Size shape, Size room)
{
    const Size fitted = shape * std::min(room.width / shape.width, room.height / shape.height);
    const bool fills = room.width - fitted.width < 2 && room.height - fitted.height < 2; // But for rounding.
    return Rect::around(room.center(), fills ? room : fitted);
}

Rect coverWith(Size shape, Size room)
{
    return Rect::around(room.center(), shape * std::max(room.width / shape.width, room.height / shape.height));
}
