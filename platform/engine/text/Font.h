#pragma once

#include "engine/render/Image.h"
#include "engine/text/TextStyle.h"

#include <memory>

namespace engine {

/// A TTF font: it measures and draws lines of UTF-8 text. Sizes are in points.
class Font {
public:
    /// A line takes this many times the size of its letters, whatever the font file says.
    static constexpr float kLineSpacing = 1.25f;

    /// The font of a resource, read once. A failure is logged and gives null.
    static Font* get(const std::string& file);

    explicit Font(std::string bytes);
    ~Font();

    float measure(const std::string& line, float size);
    /// Breaks the text at its line ends, and between words so that lines are no wider than `width`, unless that is 0.
    std::vector<std::string> wrap(const std::string& text, float size, float width);

    /// Draws the lines aligned within `width`, with a clear margin all round for outlines and overhanging letters, in
    /// premultiplied pixels.
    Image draw(const std::vector<std::string>& lines, const TextStyle& style, float width, float margin, float density);

private:
    struct Face;

    std::string bytes_;
    std::unique_ptr<Face> face_;
};

} // namespace engine
