#include "engine/render/ImageDecoding.h"

#include "engine/core/Log.h"

#include <memory>
#include <spng.h>
#include <turbojpeg.h>

namespace engine {
namespace {

using PngReader = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;
using JpegReader = std::unique_ptr<void, decltype(&tjDestroy)>;

/// Text and colour profiles are all that ancillary chunks hold, and none of them is read: far more than they need.
constexpr std::size_t kLargestChunk = 1 << 20;
constexpr std::size_t kKeptChunks = 4 << 20;
/// A progressive file of endless scans, which would take minutes, is refused, and so is one that the decoder would
/// have to patch up, such as one cut short.
constexpr int kJpegFlags = TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS;

std::nullopt_t refuse(const std::string& file, const char* reason)
{
    logError("%s: cannot be decoded: %s", file.c_str(), reason);
    return std::nullopt;
}

PngReader pngReader(std::string_view bytes)
{
    // Each chunk's checksum covers every byte of the file, the compressed stream's own checksum among them, so damage
    // anywhere is found without the stream's checksum over the inflated rows, which would take a sixth of the time.
    PngReader reader(spng_ctx_new(SPNG_CTX_IGNORE_ADLER32), spng_ctx_free);
    if (!reader)
        throw std::bad_alloc();
    spng_set_crc_action(reader.get(), SPNG_CRC_ERROR, SPNG_CRC_ERROR);
    spng_set_chunk_limits(reader.get(), kLargestChunk, kKeptChunks);
    spng_set_png_buffer(reader.get(), bytes.data(), bytes.size());
    return reader;
}

/// The size in the header, checked before any memory is taken for the pixels.
std::optional<PixelSize> pngSize(spng_ctx* reader, const std::string& file)
{
    spng_ihdr header{};
    if (const int error = spng_get_ihdr(reader, &header))
        return refuse(file, spng_strerror(error));
    return checkedSize(file, header.width, header.height);
}

bool decodePixels(spng_ctx* reader, const std::string& file, std::span<Color> pixels)
{
    int error = spng_decode_image(reader, pixels.data(), pixels.size_bytes(), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
    // The chunks after the pixels are read too, so that damage anywhere in the file is found.
    if (!error)
        error = spng_decode_chunks(reader);
    if (error)
        refuse(file, spng_strerror(error));
    return error == 0;
}

} // namespace

std::optional<PixelSize> checkedSize(const std::string& file, unsigned width, unsigned height)
{
    const auto fits = [](unsigned side) { return side >= 1 && side <= kLongestSide; };
    if (!fits(width) || !fits(height)) {
        logError("%s: is %u x %u pixels, and each side must be 1 to %u", file.c_str(), width, height, kLongestSide);
        return std::nullopt;
    }
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<Image> decodePng(const std::string& file, std::string_view bytes)
{
    const PngReader reader = pngReader(bytes);
    const auto size = pngSize(reader.get(), file);
    if (!size)
        return std::nullopt;
    Image image(size->width, size->height);
    return decodePixels(reader.get(), file, image.pixels()) ? std::optional(std::move(image)) : std::nullopt;
}

bool decodePngInto(const std::string& file, std::string_view bytes, PixelSize size, std::span<Color> pixels)
{
    const PngReader reader = pngReader(bytes);
    const auto claimed = pngSize(reader.get(), file);
    if (claimed && *claimed != size)
        logError("%s: is %d x %d pixels, and was measured as %d x %d", file.c_str(), claimed->width, claimed->height,
                 size.width, size.height);
    return claimed == size && decodePixels(reader.get(), file, pixels);
}

std::optional<Image> decodeJpeg(const std::string& file, std::string_view bytes)
{
    const JpegReader reader(tjInitDecompress(), tjDestroy);
    if (!reader)
        throw std::bad_alloc();
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto length = static_cast<unsigned long>(bytes.size());
    int width = 0, height = 0, subsampling = 0, colours = 0;
    if (tjDecompressHeader3(reader.get(), data, length, &width, &height, &subsampling, &colours) != 0)
        return refuse(file, tjGetErrorStr2(reader.get()));
    const auto size = checkedSize(file, static_cast<unsigned>(width), static_cast<unsigned>(height));
    if (!size)
        return std::nullopt;

    Image image(size->width, size->height);
    auto* const pixels = reinterpret_cast<unsigned char*>(image.pixels().data());
    if (tjDecompress2(reader.get(), data, length, pixels, size->width, 0, size->height, TJPF_RGBA, kJpegFlags) != 0)
        return refuse(file, tjGetErrorStr2(reader.get()));
    return image;
}

} // namespace engine
