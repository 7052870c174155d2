#include "engine/render/Image.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/ImageDecoding.h"
#include "engine/render/PictureBands.h"

#include <SDL_image.h>
#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>

namespace engine {
namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kJpegQuality = 90;
constexpr int kPixelBytes = sizeof(Color);
/// Enough for the header of any picture that the game writes or bakes.
constexpr std::size_t kMeasuredStart = 4096;
constexpr std::size_t kMeasuredEnd = 64;

void startCodecs()
{
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

unsigned bigEndian(std::string_view bytes)
{
    unsigned value = 0;
    for (const char byte : bytes)
        value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

/// The width and the height that a file's header claims, before they are checked.
struct ClaimedSize {
    unsigned width = 0;
    unsigned height = 0;
};

// Each takes the start of a file and its end, which may both be the whole file.

std::optional<ClaimedSize> pngSize(std::string_view bytes, std::string_view end)
{
    constexpr auto kStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
    if (!bytes.starts_with(kStart) || end.rfind("IEND\xae\x42\x60\x82"sv) == end.npos)
        return std::nullopt;
    return ClaimedSize{bigEndian(bytes.substr(kStart.size(), 4)), bigEndian(bytes.substr(kStart.size() + 4, 4))};
}

std::optional<ClaimedSize> jpegSize(std::string_view bytes, std::string_view end)
{
    constexpr unsigned kBaselineFrame = 0xffc0;
    constexpr unsigned kProgressiveFrame = 0xffc2;
    if (!bytes.starts_with("\xff\xd8"sv) || end.rfind("\xff\xd9"sv) == end.npos)
        return std::nullopt;
    // Each segment is a marker and a length; a frame's goes on with the precision, the height and the width.
    for (std::size_t at = 2; at + 9 <= bytes.size(); at += 2 + bigEndian(bytes.substr(at + 2, 2))) {
        const unsigned marker = bigEndian(bytes.substr(at, 2));
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame)
            return ClaimedSize{bigEndian(bytes.substr(at + 7, 2)), bigEndian(bytes.substr(at + 5, 2))};
    }
    return std::nullopt;
}

std::optional<ClaimedSize> claimedSize(std::string_view start, std::string_view end)
{
    return start.starts_with('\x89') ? pngSize(start, end) : jpegSize(start, end);
}

std::optional<PixelSize> checkedClaim(const std::string& file, const std::optional<ClaimedSize>& size)
{
    if (!size) {
        logError("%s: is not a whole PNG or JPEG picture", file.c_str());
        return std::nullopt;
    }
    return checkedSize(file, size->width, size->height);
}

std::optional<PixelSize> sizeOf(const std::string& file, std::string_view bytes)
{
    return checkedClaim(file, claimedSize(bytes, bytes));
}

/// A stream that appends to a string, so that a picture is encoded before its file is touched.
SDL_RWops streamInto(std::string& bytes)
{
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream.seek = [](SDL_RWops* self, Sint64, int) {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    return stream;
}

} // namespace

Image::Image(int width, int height, Color fill)
    : size_{width, height}, pixels_(static_cast<Color*>(std::calloc(count(), sizeof(Color))))
{
    if (!pixels_ && count() > 0)
        throw std::bad_alloc();
    if (fill != Color{0, 0, 0, 0})
        std::ranges::fill(pixels(), fill);
}

Image::Image(const Image& other)
    : size_(other.size_), pixels_(static_cast<Color*>(std::malloc(other.count() * sizeof(Color))))
{
    if (!pixels_ && count() > 0)
        throw std::bad_alloc();
    std::ranges::copy(other.pixels(), pixels().begin());
}

Image::Image(Image&& other) noexcept : size_(std::exchange(other.size_, {})), pixels_(std::move(other.pixels_)) {}

Image& Image::operator=(const Image& other)
{
    if (this != &other)
        *this = Image(other);
    return *this;
}

Image& Image::operator=(Image&& other) noexcept
{
    size_ = std::exchange(other.size_, {});
    pixels_ = std::move(other.pixels_);
    return *this;
}

std::optional<PixelSize> Image::measure(const std::string& file)
{
    if (const auto bands = bands::filesOf(file); !bands.empty())
        return bands::measure(file, bands);
    // The size comes near the start and the closing mark at the end. Only a file that keeps them elsewhere is read
    // whole.
    const auto ends = files::readEnds(file, kMeasuredStart, kMeasuredEnd);
    if (!ends)
        return std::nullopt;
    if (const auto size = claimedSize(ends->head, ends->tail); size || ends->whole)
        return checkedClaim(file, size);
    const auto bytes = files::read(file);
    return bytes ? sizeOf(file, *bytes) : std::nullopt;
}

std::optional<Image> Image::load(const std::string& file)
{
    if (const auto bands = bands::filesOf(file); !bands.empty())
        return bands::load(file, bands);
    const auto bytes = files::read(file);
    if (!bytes)
        return std::nullopt;
    // The decoders are told apart by what the file holds, not by its name.
    if (bytes->starts_with("\x89PNG"sv))
        return decodePng(file, *bytes);
    if (bytes->starts_with("\xff\xd8"sv))
        return decodeJpeg(file, *bytes);
    logError("%s: is not a PNG or JPEG picture", file.c_str());
    return std::nullopt;
}

bool Image::save(const std::string& path) const
{
    const auto bytes = encode(path);
    return bytes && files::writeAtomically(path, *bytes);
}

std::optional<std::string> Image::encode(const std::string& path) const
{
    startCodecs();
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels_.get()), size_.width,
                                                             size_.height, 8 * kPixelBytes, size_.width * kPixelBytes,
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string bytes;
    SDL_RWops stream = streamInto(bytes);
    const bool encoded = surface && (path.ends_with(".jpg") ? IMG_SaveJPG_RW(surface.get(), &stream, 0, kJpegQuality)
                                                            : IMG_SavePNG_RW(surface.get(), &stream, 0)) == 0;
    if (!encoded) {
        logError("%s: cannot be encoded: %s", path.c_str(), SDL_GetError());
        return std::nullopt;
    }
    return bytes;
}

} // namespace engine
