/*
 * Decodes 8-bit RGBA PNG data straight into an `Image`, one band of rows per piece of work.
 * `readLayout` walks the chunks first and settles the size, the joined stream and the bands; only
 * then is the image allocated, and each band inflated and unfiltered in place. The pieces share
 * the layout, which they only read, the pixels, of which each writes its own rows, and one flag
 * that records a failure. A refusal gives null and logs nothing.
 */
#include "engine/render/PngDecoding.h"

#include "engine/core/Pieces.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>
#include <zlib.h>

namespace engine {
namespace {

using namespace std::string_view_literals;

constexpr auto kSignature = "\x89PNG\r\n\x1a\n"sv;
constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kChunkTrailer = 4;
constexpr std::size_t kPixelBytes = 4;
constexpr std::size_t kZlibHeader = 2;
constexpr int kRawDeflate = -15;

enum Filter : std::uint8_t { kNone, kSub, kUp, kAverage, kPaeth };

std::uint32_t bigEndian(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

struct Band {
    int firstRow = 0;
    int endRow = 0;
    std::size_t offset = 0;
};

/// What a file holds, before any pixel is inflated.
struct Layout {
    int width = 0;
    int height = 0;
    std::string ownStream; // Where the compressed stream comes in several chunks.
    // Points into the caller's bytes or into `ownStream`, so the layout must stay where it is and
    // the bytes must outlive it.
    std::string_view stream;
    std::vector<Band> bands;
};

bool readHeader(std::string_view data, Layout& layout)
{
    constexpr std::uint8_t kDepth = 8;
    constexpr std::uint8_t kRgba = 6;
    if (data.size() != 13 || data[8] != kDepth || data[9] != kRgba || data[10] != 0 || data[11] != 0 || data[12] != 0)
        return false;
    layout.width = static_cast<int>(bigEndian(data, 0));
    layout.height = static_cast<int>(bigEndian(data, 4));
    // A side of 2^31 or more has turned negative in the cast and is refused here.
    return layout.width > 0 && layout.height > 0;
}

/// The bands as the chunk gives them, or one band for the whole picture. False if they make no sense.
bool readBands(std::string_view table, Layout& layout)
{
    constexpr std::size_t kEntry = 8;
    layout.bands = {{.firstRow = 0, .offset = kZlibHeader}};
    if (table.size() % kEntry != 0)
        return false;
    for (std::size_t at = 0; at < table.size(); at += kEntry) {
        const Band band{.firstRow = static_cast<int>(bigEndian(table, at)), .offset = bigEndian(table, at + 4)};
        // Rows and offsets must both rise strictly, so no band is empty and no two share a row. In
        // a picture 100 high, an entry of row 40 and offset 5000 gives rows 0 to 39 from offset 2
        // and rows 40 to 99 from offset 5000.
        if (band.firstRow <= layout.bands.back().firstRow || band.firstRow >= layout.height ||
            band.offset <= layout.bands.back().offset || band.offset >= layout.stream.size())
            return false;
        layout.bands.back().endRow = band.firstRow;
        layout.bands.push_back(band);
    }
    layout.bands.back().endRow = layout.height;
    return true;
}

bool readLayout(std::string_view bytes, Layout& layout)
{
    if (!bytes.starts_with(kSignature))
        return false;
    std::string_view table;
    std::vector<std::string_view> parts;
    for (std::size_t at = kSignature.size(); at + kChunkHeader + kChunkTrailer <= bytes.size();) {
        const std::size_t length = bigEndian(bytes, at);
        if (length > bytes.size() - at - kChunkHeader - kChunkTrailer)
            return false;
        const std::string_view type = bytes.substr(at + 4, 4);
        const std::string_view data = bytes.substr(at + kChunkHeader, length);
        at += kChunkHeader + length + kChunkTrailer;
        if (type == "IEND"sv)
            break;
        if (type == "IHDR"sv) {
            if (!readHeader(data, layout))
                return false;
        } else if (type == "IDAT"sv) {
            parts.push_back(data);
        } else if (type == kBandChunk) {
            table = data;
        } else if (!(type[0] & 0x20)) {
            // A capital first letter marks a critical chunk: `PLTE` is refused, while `tEXt` is
            // skipped.
            return false; // A critical chunk that this does not know, such as a palette.
        }
    }
    // A width of 0 means that no header was seen. The first part must hold more than the stream's
    // two header bytes, which are read below and skipped by the first band.
    if (layout.width == 0 || parts.empty() || parts.front().size() <= kZlibHeader)
        return false;
    if (parts.size() == 1) {
        layout.stream = parts.front();
    } else {
        for (const std::string_view part : parts)
            layout.ownStream += part;
        layout.stream = layout.ownStream;
    }
    // The stream's own header: deflate, with no preset dictionary.
    constexpr unsigned kDeflate = 8;
    constexpr unsigned kPresetDictionary = 0x20;
    constexpr unsigned kHeaderCheck = 31;
    const auto method = static_cast<unsigned char>(layout.stream[0]);
    const auto flags = static_cast<unsigned char>(layout.stream[1]);
    // For example, 0x78 0x9c passes: the low four bits of 0x78 are 8, the dictionary bit is clear,
    // and 0x789c is 31 times 996.
    if ((method & 0x0f) != kDeflate || (flags & kPresetDictionary) || (method << 8 | flags) % kHeaderCheck != 0)
        return false;
    return readBands(table, layout);
}

std::uint8_t paeth(int left, int up, int upLeft)
{
    const int guess = left + up - upLeft;
    const int toLeft = std::abs(guess - left);
    const int toUp = std::abs(guess - up);
    const int toUpLeft = std::abs(guess - upLeft);
    // Ties go to left, then up, and must be settled as the encoder does. With 10, 20 and 12 the
    // guess is 18, the distances are 8, 2 and 6, and `up` wins.
    return static_cast<std::uint8_t>(toLeft <= toUp && toLeft <= toUpLeft ? left : toUp <= toUpLeft ? up : upLeft);
}

/// Undoes a row's filter in place. `above` is null for the first row of a later band, which must not need it.
bool unfilter(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* above, std::size_t size)
{
    if (!above && filter != kNone && filter != kSub)
        return false;
    switch (filter) {
    case kNone:
        return true;
    case kSub:
        // The first pixel has no left neighbour. Bytes go from left to right because each needs
        // the restored one a pixel before it, and sums wrap at 256: 200 + 100 gives 44.
        for (std::size_t i = kPixelBytes; i < size; ++i)
            row[i] += row[i - kPixelBytes];
        return true;
    case kUp:
        for (std::size_t i = 0; i < size; ++i)
            row[i] += above[i];
        return true;
    case kAverage:
        for (std::size_t i = 0; i < size; ++i)
            row[i] += static_cast<std::uint8_t>(((i >= kPixelBytes ? row[i - kPixelBytes] : 0) + above[i]) / 2);
        return true;
    case kPaeth:
        for (std::size_t i = 0; i < size; ++i) {
            const bool inside = i >= kPixelBytes;
            row[i] += paeth(inside ? row[i - kPixelBytes] : 0, above[i], inside ? above[i - kPixelBytes] : 0);
        }
        return true;
    default:
        return false;
    }
}

/// Inflates a band's rows straight into the picture, each after its filter byte.
bool inflateBand(const Layout& layout, const Band& band, std::uint8_t* pixels)
{
    z_stream stream{};
    // A band begins just after the stream's header or somewhere in its middle, so it is inflated
    // as raw deflate, which expects no header.
    if (inflateInit2(&stream, kRawDeflate) != Z_OK)
        return false;
    // Runs to the end of the stream, not of the band: inflating stops once the band's rows are
    // full.
    const std::string_view input = layout.stream.substr(band.offset);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = static_cast<uInt>(input.size());

    const std::size_t rowBytes = static_cast<std::size_t>(layout.width) * kPixelBytes;
    const auto fill = [&](std::uint8_t* into, std::size_t size) {
        stream.next_out = into;
        stream.avail_out = static_cast<uInt>(size);
        while (stream.avail_out > 0) {
            const int result = inflate(&stream, Z_NO_FLUSH);
            // The stream may end exactly with the last byte wanted. If the input runs out sooner,
            // `inflate` returns something other than `Z_OK`, which also keeps the loop from
            // spinning.
            if (result != Z_OK && !(result == Z_STREAM_END && stream.avail_out == 0))
                return false;
        }
        return true;
    };
    // The picture's first row is filtered as if a row of zeros were above it.
    const std::vector<std::uint8_t> zeros(band.firstRow == 0 ? rowBytes : 0);
    bool whole = true;
    for (int y = band.firstRow; whole && y < band.endRow; ++y) {
        std::uint8_t filter = 0;
        std::uint8_t* row = pixels + static_cast<std::size_t>(y) * rowBytes;
        // The row above a later band belongs to another piece, which may not have finished it, so
        // null is passed instead.
        const std::uint8_t* above = y > band.firstRow ? row - rowBytes : y == 0 ? zeros.data() : nullptr;
        whole = fill(&filter, 1) && fill(row, rowBytes) && unfilter(filter, row, above, rowBytes);
    }
    inflateEnd(&stream);
    return whole;
}

} // namespace

std::optional<Image> decodePng(std::string_view bytes)
{
    Layout layout;
    if (!readLayout(bytes, layout))
        return std::nullopt;
    Image image(layout.width, layout.height);
    auto* const pixels = reinterpret_cast<std::uint8_t*>(image.pixels().data());
    std::atomic<bool> whole = true;
    const auto inflateOne = [&](int number) {
        if (whole && !inflateBand(layout, layout.bands[static_cast<std::size_t>(number)], pixels))
            whole = false;
    };
    runInPieces(static_cast<int>(layout.bands.size()), inflateOne);
    return whole ? std::optional(std::move(image)) : std::nullopt;
}

} // namespace engine
