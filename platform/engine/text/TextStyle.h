#pragma once

#include "engine/core/Color.h"

#include <string>

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// The share of the spare width that lies to the left of the text.
constexpr float fractionOf(TextAlign align)
{
    return static_cast<float>(align) / 2;
}
/// The share of the spare height that lies above the text.
constexpr float fractionOf(VerticalAlign align)
{
    return static_cast<float>(align) / 2;
}

/// How a label looks. Sizes are in points.
struct TextStyle {
    /// A TTF resource.
    std::string font;
    float size = 24;
    Color color = kWhite;
    float outline = 0;
    Color outlineColor = kBlack;
    TextAlign align = TextAlign::Center;
    /// Where the lines lie in a box that is higher than they are.
    VerticalAlign verticalAlign = VerticalAlign::Center;
};

} // namespace engine
