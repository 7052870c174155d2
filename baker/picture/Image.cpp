/*
 * Holds pictures in cairo surfaces and moves them to and from files. Pixels are premultiplied in
 * memory; save converts them row by row to straight alpha for the PNG encoder here, or lays them
 * on white for the JPEG writer of gdk-pixbuf. saveForGame cuts large PNGs into bands with crop
 * before saving. Trimming elsewhere rests on ink and crop.
 */
#include "picture/Image.h"

#include "core/Text.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdio>

namespace baker {
namespace {

// Text, since gdk_pixbuf_save takes its options as strings.
constexpr const char* kJpegQuality = "92";
constexpr int kPngCompression = 3;
/// About what one of the game's threads decodes while another starts.
constexpr int kBandPixels = 1 << 19;

void appendPixel(std::vector<guchar>& bytes, uint32_t pixel, bool onWhite)
{
    const uint32_t alpha = pixel >> 24;
    for (const int shift : {16, 8, 0}) {
        const uint32_t value = pixel >> shift & 255;
        // Premultiplied colour over white is the colour plus 255 - alpha: 64 at alpha 128 becomes
        // 191. Straight alpha divides instead, with rounding: (64 * 255 + 64) / 128 = 128. The
        // limit of 255 guards against a colour above its alpha, and a clear pixel becomes 0 rather
        // than a division by zero.
        if (onWhite || alpha == 255)
            bytes.push_back(value + 255 - alpha);
        else
            bytes.push_back(alpha ? std::min(255U, (value * 255 + alpha / 2) / alpha) : 0);
    }
    if (!onWhite)
        bytes.push_back(alpha);
}

void appendBigEndian(std::string& bytes, uint32_t value)
{
    for (const int shift : {24, 16, 8, 0})
        bytes.push_back(static_cast<char>(value >> shift & 255));
}

void appendChunk(std::string& file, std::string_view type, std::string_view data)
{
    // A PNG chunk's length counts the data alone, while its checksum covers the type and the data;
    // so `start` is taken after the length.
    appendBigEndian(file, static_cast<uint32_t>(data.size()));
    const size_t start = file.size();
    file.append(type).append(data);
    appendBigEndian(file, crc32(0, reinterpret_cast<const Bytef*>(file.data() + start), file.size() - start));
}

/// Compresses what `stream` is given, with `flush`, onto the end of `bytes`.
bool deflateInto(z_stream& stream, int flush, std::string& bytes)
{
    std::array<Bytef, 1 << 16> buffer;
    for (;;) {
        stream.next_out = buffer.data();
        stream.avail_out = buffer.size();
        const int result = deflate(&stream, flush);
        if (result == Z_STREAM_ERROR)
            return false;
        bytes.append(reinterpret_cast<const char*>(buffer.data()), buffer.size() - stream.avail_out);
        // Without a finish, space left in the buffer means that all input is used up. With
        // Z_FINISH only the end of the stream will do. Z_BUF_ERROR is no failure: it comes when
        // the last call filled the buffer exactly and nothing was left to write.
        if (flush == Z_FINISH ? result == Z_STREAM_END : stream.avail_out != 0)
            return true;
    }
}

/// Writes rows of 8-bit RGBA. Flat colours and clear surroundings pack smaller unfiltered, and three times as fast as
/// with the filter that each row would otherwise try out.
std::string encodePng(const guchar* bytes, int width, int height)
{
    const size_t stride = static_cast<size_t>(width) * 4;
    std::string stream;
    z_stream deflating{};
    if (deflateInit(&deflating, kPngCompression) != Z_OK)
        return {};
    std::vector<Bytef> row(1 + stride); // Its first byte says that it is not filtered.
    bool written = true;
    for (int y = 0; written && y < height; ++y) {
        // The row buffer can be reused each time because deflateInto returns only once zlib has
        // taken all of it.
        std::copy_n(bytes + y * stride, stride, row.begin() + 1);
        deflating.next_in = row.data();
        deflating.avail_in = static_cast<uInt>(row.size());
        written = deflateInto(deflating, Z_NO_FLUSH, stream);
    }
    written = written && deflateInto(deflating, Z_FINISH, stream);
    // Releases zlib's memory after a failure too. The empty string returned then is what save
    // takes as its sign to throw.
    deflateEnd(&deflating);
    if (!written)
        return {};

    std::string file = "\x89PNG\r\n\x1a\n";
    std::string header;
    appendBigEndian(header, static_cast<uint32_t>(width));
    appendBigEndian(header, static_cast<uint32_t>(height));
    constexpr char kDepth = 8, kRgba = 6, kDeflate = 0, kAdaptive = 0, kNotInterlaced = 0;
    header += {kDepth, kRgba, kDeflate, kAdaptive, kNotInterlaced};
    appendChunk(file, "IHDR", header);
    appendChunk(file, "IDAT", stream);
    appendChunk(file, "IEND", {});
    return file;
}

} // namespace

fs::path bandFile(const fs::path& picture, int band)
{
    return picture.parent_path() / (picture.stem().string() + "-band" + std::to_string(band) + ".png");
}

Image::Image(int width, int height) : Image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

// Takes ownership of the surface. The member holds it before the check, so a failure frees it as
// the exception leaves. Cairo reports errors through the surface's status, which is how load
// notices a missing file.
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
    // The match is exact: ".jpeg" and ".PNG" are refused.
    const bool isJpeg = path.extension() == ".jpg";
    if (!isJpeg && path.extension() != ".png")
        throw std::runtime_error(quote(path.filename().string()) + " must end in .png or .jpg");

    const int stride = width() * (isJpeg ? 3 : 4);
    std::vector<guchar> bytes;
    bytes.reserve(static_cast<size_t>(stride) * height());
    for (int y = 0; y < height(); ++y)
        std::for_each_n(row(y), width(), [&](uint32_t pixel) { appendPixel(bytes, pixel, isJpeg); });

    if (!isJpeg) {
        const std::string png = encodePng(bytes.data(), width(), height());
        const std::unique_ptr<FILE, decltype(&fclose)> file(fopen(path.c_str(), "wb"), fclose);
        // The flush brings out late write errors, such as a full disk, which the closing by the
        // pointer would pass over.
        if (png.empty() || !file || fwrite(png.data(), 1, png.size(), file.get()) != png.size() ||
            fflush(file.get()) != 0)
            throw std::runtime_error("cannot write " + path.string());
        return;
    }
    // The pixbuf borrows `bytes` without copying or freeing them, so they must outlive it.
    const std::unique_ptr<GdkPixbuf, decltype(&g_object_unref)> pixbuf(
        gdk_pixbuf_new_from_data(bytes.data(), GDK_COLORSPACE_RGB, false, 8, width(), height(), stride, {}, {}),
        g_object_unref);
    if (!gdk_pixbuf_save(pixbuf.get(), path.c_str(), "jpeg", nullptr, "quality", kJpegQuality, nullptr))
        throw std::runtime_error("cannot write " + path.string());
}

void Image::saveForGame(const fs::path& path) const
{
    const int64_t pixels = static_cast<int64_t>(width()) * height();
    // Rounds up: 1000 by 1001 pixels need 2 bands, the first of 501 rows and the last of the 500
    // left. Exactly 524,288 pixels still make one plain file, and a JPEG is not split. The 64-bit
    // product cannot overflow.
    const auto bands = static_cast<int>((pixels + kBandPixels - 1) / kBandPixels);
    if (path.extension() != ".png" || bands < 2)
        return save(path);
    const int rows = (height() + bands - 1) / bands;
    for (int band = 1, y = 0; y < height(); ++band, y += rows)
        crop({0, y, width(), std::min(rows, height() - y)}).save(bandFile(path, band));
}

const uint32_t* Image::row(int y) const
{
    // Steps in bytes, as cairo may pad its rows beyond four bytes a pixel.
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
        // Looks inward from both ends, with `end` one past the last inked pixel. Ink at x 3 and x
        // 7 of row 4 alone gives {3, 4, 5, 1}; the gap between does not matter.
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
    // With no ink at all, `left` is still the full width and `right` 0.
    return left < right ? Area{left, top, right - left, bottom - top} : Area{};
}

Image Image::crop(Area area) const
{
    Image part(area.width, area.height);
    const Canvas canvas = part.canvas();
    // Shifts the source so that the area's corner lands on the origin. What reaches outside the
    // source stays clear.
    cairo_set_source_surface(canvas.get(), surface(), -area.x, -area.y);
    cairo_paint(canvas.get());
    return part;
}

} // namespace baker
