#include "picture/Image.h"

#include "core/Text.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <png.h>

#include <algorithm>
#include <cstdio>

namespace baker {
namespace {

constexpr const char* kJpegQuality = "92";
constexpr int kPngCompression = 3;

void appendPixel(std::vector<guchar>& bytes, uint32_t pixel, bool onWhite)
{
    const uint32_t alpha = pixel >> 24;
    for (const int shift : {16, 8, 0}) {
        const uint32_t value = pixel >> shift & 255;
        if (onWhite || alpha == 255)
            bytes.push_back(value + 255 - alpha);
        else
            bytes.push_back(alpha ? std::min(255U, (value * 255 + alpha / 2) / alpha) : 0);
    }
    if (!onWhite)
        bytes.push_back(alpha);
}

/// Writes rows of 8-bit RGBA. Flat colours and clear surroundings pack smaller unfiltered, and three times as fast as
/// with the filter that each row would otherwise try out. Nothing here may need a destructor: libpng leaves through
/// longjmp, after printing what failed.
bool writePng(FILE* file, const guchar* bytes, int width, int height)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_compression_level(png, kPngCompression);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, bytes + static_cast<size_t>(y) * width * 4);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

Image::Image(int width, int height) : Image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Image::Image(cairo_surface_t* surface) : surface_(surface, cairo_surface_destroy)
{
    if (const cairo_status_t status = cairo_surface_status(surface))
        throw std::runtime_error(std::string("cannot make the picture: ") + cairo_status_to_string(status));
}

Image Image::load(const fs::path& path)
{
    return Image(cairo_image_surface_create_from_png(path.c_str()));
}

void Image::save(const fs::path& path) const
{
    const bool isJpeg = path.extension() == ".jpg";
    if (!isJpeg && path.extension() != ".png")
        throw std::runtime_error(quote(path.filename().string()) + " must end in .png or .jpg");

    const int stride = width() * (isJpeg ? 3 : 4);
    std::vector<guchar> bytes;
    bytes.reserve(static_cast<size_t>(stride) * height());
    for (int y = 0; y < height(); ++y)
        std::for_each_n(row(y), width(), [&](uint32_t pixel) { appendPixel(bytes, pixel, isJpeg); });

    if (!isJpeg) {
        const std::unique_ptr<FILE, decltype(&fclose)> file(fopen(path.c_str(), "wb"), fclose);
        if (!file || !writePng(file.get(), bytes.data(), width(), height()) || fflush(file.get()) != 0)
            throw std::runtime_error("cannot write " + path.string());
        return;
    }
    const std::unique_ptr<GdkPixbuf, decltype(&g_object_unref)> pixbuf(
        gdk_pixbuf_new_from_data(bytes.data(), GDK_COLORSPACE_RGB, false, 8, width(), height(), stride, {}, {}),
        g_object_unref);
    if (!gdk_pixbuf_save(pixbuf.get(), path.c_str(), "jpeg", nullptr, "quality", kJpegQuality, nullptr))
        throw std::runtime_error("cannot write " + path.string());
}

const uint32_t* Image::row(int y) const
{
    const unsigned char* bytes = cairo_image_surface_get_data(surface());
    return reinterpret_cast<const uint32_t*>(bytes +
                                             static_cast<size_t>(y) * cairo_image_surface_get_stride(surface()));
}

Area Image::ink() const
{
    const int columns = width();
    int left = columns, right = 0, top = height(), bottom = 0;
    for (int y = 0; y < height(); ++y) {
        const uint32_t* pixels = row(y);
        int first = 0, end = columns;
        while (first < end && pixels[first] >> 24 == 0)
            ++first;
        while (first < end && pixels[end - 1] >> 24 == 0)
            --end;
        if (first == end)
            continue;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    return left < right ? Area{left, top, right - left, bottom - top} : Area{};
}

Image Image::crop(Area area) const
{
    Image part(area.width, area.height);
    const Canvas canvas = part.canvas();
    cairo_set_source_surface(canvas.get(), surface(), -area.x, -area.y);
    cairo_paint(canvas.get());
    return part;
}

} // namespace baker
