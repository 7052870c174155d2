#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelSize&) const = default;
};

/// Pixels in main memory, the top row first, with straight alpha. Safe on any thread.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = {0, 0, 0, 0});

    /// Decodes a PNG or JPEG file. A failure is logged.
    static std::optional<Image> load(const std::string& file);
    /// The size of a PNG or JPEG file, without decoding it. A missing, foreign or truncated file is logged.
    static std::optional<PixelSize> measure(const std::string& file);
    /// Writes a JPEG of quality 90 if the path ends in ".jpg", and otherwise a PNG. The file is whole or absent; a
    /// failure is logged.
    bool save(const std::string& path) const;

    int getWidth() const { return size_.width; }
    int getHeight() const { return size_.height; }
    PixelSize getSize() const { return size_; }

    /// `y` counts from the top.
    Color& at(int x, int y) { return pixels_[indexOf(x, y)]; }
    Color at(int x, int y) const { return pixels_[indexOf(x, y)]; }
    std::span<Color> pixels() { return pixels_; }
    std::span<const Color> pixels() const { return pixels_; }

private:
    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y * size_.width + x); }

    PixelSize size_;
    std::vector<Color> pixels_;
};

} // namespace engine
