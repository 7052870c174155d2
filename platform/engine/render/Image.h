#pragma once

#include "engine/core/Color.h"

#include <cstdlib>
#include <memory>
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
    /// A clear image is not written at first: the system's zeroed memory is filled in by whoever writes it first, and
    /// a large one may be written by several threads at once.
    Image(int width, int height, Color fill = {0, 0, 0, 0});
    Image(const Image& other);
    Image(Image&& other) noexcept;
    Image& operator=(const Image& other);
    Image& operator=(Image&& other) noexcept;
    ~Image() = default;

    /// Decodes a PNG or JPEG file, or a baked picture in bands (see `PictureBands.h`). A failure is logged.
    static std::optional<Image> load(const std::string& file);
    /// The size of a PNG or JPEG file, without decoding it. A missing, foreign or truncated file is logged.
    static std::optional<PixelSize> measure(const std::string& file);
    /// Writes a JPEG of quality 90 if the path ends in ".jpg", and otherwise a PNG. The file is whole or absent; a
    /// failure is logged.
    bool save(const std::string& path) const;
    /// The bytes that `save` would write, for a file that is written otherwise. A failure is logged.
    std::optional<std::string> encode(const std::string& path) const;

    int getWidth() const { return size_.width; }
    int getHeight() const { return size_.height; }
    PixelSize getSize() const { return size_; }

    /// `y` counts from the top.
    Color& at(int x, int y) { return pixels_[indexOf(x, y)]; }
    Color at(int x, int y) const { return pixels_[indexOf(x, y)]; }
    std::span<Color> pixels() { return {pixels_.get(), count()}; }
    std::span<const Color> pixels() const { return {pixels_.get(), count()}; }

private:
    std::size_t indexOf(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(size_.width) + static_cast<std::size_t>(x);
    }

    struct Free {
        void operator()(Color* pixels) const { std::free(pixels); }
    };

    std::size_t count() const { return indexOf(0, size_.height); }

    PixelSize size_;
    std::unique_ptr<Color[], Free> pixels_;
};

} // namespace engine
