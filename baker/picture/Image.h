#pragma once

#include "core/Files.h"

#include <cairo.h>

#include <cstdint>
#include <memory>

namespace baker {

/// A rectangle of pixels.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;
};

using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// The file of a band of a picture that the game gets in bands, counted from 1 (see `Image::saveForGame`).
fs::path bandFile(const fs::path& picture, int band);

/// Pixels with premultiplied alpha. Copies share them.
class Image {
public:
    /// A transparent image.
    explicit Image(int width = 0, int height = 0);

    /// Reads a PNG file.
    static Image load(const fs::path& path);

    /// Writes a PNG with straight alpha, or a JPEG on white, as the name's extension says.
    void save(const fs::path& path) const;
    /// As `save`, but a PNG of more than half a million pixels goes into bands of rows, each a PNG of its own, which
    /// the game decodes at once: "sea.png" into "sea-band1.png", "sea-band2.png" and so on, the top first.
    void saveForGame(const fs::path& path) const;

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    cairo_surface_t* surface() const { return surface_.get(); }

    /// A pixel as 0xAARRGGBB.
    uint32_t pixel(int x, int y) const { return row(y)[x]; }

    /// A context that draws on this image.
    Canvas canvas() { return {cairo_create(surface()), cairo_destroy}; }

    /// The bounds of all that is not transparent; without width if there is nothing.
    Area ink() const;

    /// A copy of an area, which may reach outside.
    Image crop(Area area) const;

private:
    explicit Image(cairo_surface_t* surface);
    const uint32_t* row(int y) const;

    std::shared_ptr<cairo_surface_t> surface_;
};

} // namespace baker
