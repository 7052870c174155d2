// The game's pictures decode as a general decoder would read them, in bands on several threads or in one piece.

#include "engine/render/PngDecoding.h"
#include "engine/core/Files.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <random>
#include <zlib.h>

using namespace engine;

namespace {

// Has to name a picture that is baked with a band table, or the tests of bands have nothing to
// compare.
constexpr auto kBanded = "UI/kit/panel_medium.png";

std::uint32_t bigEndian(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    // Without the cast, a byte of 128 or more could be negative and would overwrite the bits
    // already gathered. The bytes 0, 0, 1, 2 give 258.
    for (std::size_t i = at; i < at + 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

void appendBigEndian(std::string& bytes, std::uint32_t value)
{
    for (const int shift : {24, 16, 8, 0})
        bytes.push_back(static_cast<char>(value >> shift & 255));
}

/// Gives the chunk that begins there its checksum again.
void sealChunk(std::string& png, std::size_t chunk)
{
    // A chunk is a length of 4 bytes, a type of 4, the data and a checksum of 4. The length counts
    // the data alone, while the checksum covers type and data. The length in the chunk must
    // therefore be right before this is called.
    const std::size_t length = bigEndian(png, chunk);
    const auto* typeAndData = reinterpret_cast<const Bytef*>(png.data() + chunk + 4);
    std::string crc;
    appendBigEndian(crc, static_cast<std::uint32_t>(crc32(0, typeAndData, static_cast<uInt>(length + 4))));
    png.replace(chunk + 8 + length, 4, crc);
}

void appendChunk(std::string& png, std::string_view type, std::string_view data)
{
    const std::size_t chunk = png.size();
    appendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    // The four zero bytes hold the place of the checksum, which sealing replaces without moving
    // anything.
    png.append(type).append(data).append(4, '\0');
    sealChunk(png, chunk);
}

// Picks the neighbour nearest to left + up - upLeft. For 10, 12 and 8 the guess is 14, the
// distances are 4, 2 and 6, and the result is 12. On a tie left goes before up and up before the
// corner, an order that the PNG format fixes, so the comparisons must not be swapped.
int paeth(int left, int up, int upLeft)
{
    const int guess = left + up - upLeft;
    const int toLeft = std::abs(guess - left), toUp = std::abs(guess - up), toUpLeft = std::abs(guess - upLeft);
    return toLeft <= toUp && toLeft <= toUpLeft ? left : toUp <= toUpLeft ? up : upLeft;
}

/// A PNG whose row y has the filter y % 5: none, left, above, their average, and the nearest of left, above and the
/// corner.
std::string pngWithEveryFilter(const Image& image)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(image.pixels().data());
    const std::size_t stride = static_cast<std::size_t>(image.getWidth()) * 4;
    std::string rows;
    for (int y = 0; y < image.getHeight(); ++y) {
        const int filter = y % 5;
        rows.push_back(static_cast<char>(filter));
        const std::uint8_t* row = bytes + y * stride;
        for (std::size_t i = 0; i < stride; ++i) {
            // Neighbours outside the picture count as 0. The one to the left is 4 bytes back, as a
            // filter works on the same channel of the previous pixel.
            const int left = i >= 4 ? row[i - 4] : 0;
            const int up = y > 0 ? row[i - stride] : 0;
            const int upLeft = y > 0 && i >= 4 ? row[i - stride - 4] : 0;
            const int predicted[] = {0, left, up, (left + up) / 2, paeth(left, up, upLeft)};
            // The difference is kept modulo 256: a byte of 5 predicted as 10 is stored as 251, and
            // the decoder's addition wraps back to 5.
            rows.push_back(static_cast<char>(row[i] - predicted[filter]));
        }
    }
    // The buffer has room for the worst case. Compressing sets the size really used, and the
    // string is then cut to it.
    std::string stream(compressBound(static_cast<uLong>(rows.size())), '\0');
    uLongf size = stream.size();
    compress(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
             static_cast<uLong>(rows.size()));
    stream.resize(size);

    std::string header;
    appendBigEndian(header, static_cast<std::uint32_t>(image.getWidth()));
    appendBigEndian(header, static_cast<std::uint32_t>(image.getHeight()));
    header += {8, 6, 0, 0, 0}; // 8-bit RGBA, not interlaced.
    std::string png = "\x89PNG\r\n\x1a\n";
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", stream);
    appendChunk(png, "IEND", {});
    return png;
}

/// Smooth runs, noise and clear pixels.
Image mixedPicture()
{
    Image image(97, 61);
    std::mt19937 noise(7);
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 0; x < image.getWidth(); ++x) {
            // Rows 0 to 19 rise evenly, rows 20 to 39 are noise, and the rest is x * y modulo 256.
            // Every fifth column is fully clear but keeps its colours, so a decoder that alters
            // colours under zero alpha is noticed.
            const auto value = static_cast<std::uint8_t>(y < 20 ? x * 2 : y < 40 ? noise() : x * y);
            image.at(x, y) = {value, static_cast<std::uint8_t>(255 - value), static_cast<std::uint8_t>(y * 4),
                              static_cast<std::uint8_t>(x % 5 == 0 ? 0 : 255 - y)};
        }
    }
    return image;
}

// Gives the start of the chunk, which is its length field, 4 bytes before the type. The type must
// occur in the file: a failed search would yield no usable position.
std::size_t chunkAt(const std::string& png, std::string_view type)
{
    return png.find(type) - 4;
}

std::string withoutChunk(std::string png, std::string_view type)
{
    const std::size_t chunk = chunkAt(png, type);
    // The 12 bytes beside the data are length, type and checksum.
    return png.erase(chunk, 12 + bigEndian(png, chunk));
}

class PngDecoding : public Harness, public testing::Test {};

TEST_F(PngDecoding, RowsWithAnyFilterComeOutAsTheyWentIn)
{
    const Image picture = mixedPicture();
    const auto decoded = decodePng(pngWithEveryFilter(picture));
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->getSize(), picture.getSize());
    EXPECT_TRUE(std::ranges::equal(decoded->pixels(), picture.pixels()));
}

TEST_F(PngDecoding, ABandedPictureDecodesAsItsRowsDoInOnePiece)
{
    const auto bytes = files::read(kBanded);
    ASSERT_TRUE(bytes);
    ASSERT_NE(bytes->find(kBandChunk), std::string::npos) << "the baker no longer cuts large pictures into bands";
    const auto banded = decodePng(*bytes);
    // Without the table the same compressed rows are decoded in one piece, which gives the picture
    // to compare with.
    const auto whole = decodePng(withoutChunk(*bytes, kBandChunk));
    ASSERT_TRUE(banded && whole);
    ASSERT_EQ(banded->getSize(), whole->getSize());
    EXPECT_TRUE(std::ranges::equal(banded->pixels(), whole->pixels()));
}

TEST_F(PngDecoding, ADamagedBandTableIsRefusedAndTheGeneralDecoderReadsThePicture)
{
    const auto bytes = files::read(kBanded);
    ASSERT_TRUE(bytes);
    const auto whole = decodePng(withoutChunk(*bytes, kBandChunk));
    ASSERT_TRUE(whole);

    const std::size_t chunk = chunkAt(*bytes, kBandChunk);
    const std::size_t table = chunk + 8;
    const std::uint32_t length = bigEndian(*bytes, chunk);
    // The damages share positions measured in the intact file, so each works on a fresh copy of
    // it. The second copies the first four bytes of the table to the place eight bytes on, which
    // makes two entries start at the same row.
    const struct {
        const char* name;
        std::function<void(std::string&)> damage;
    } kDamages[] = {
        {"an offset beyond the data", [&](std::string& png) { png[table + 4] = '\x7f'; }},
        {"two bands from one row", [&](std::string& png) { png.replace(table + 8, 4, png, table, 4); }},
        {"a table cut short",
         [&](std::string& png) {
             png.erase(table + length - 4, 4);
             // Only the lowest byte of the length is written, which is enough as long as taking 4
             // away does not borrow from the byte above.
             png[chunk + 3] = static_cast<char>(length - 4);
         }},
    };
    for (const auto& [name, damage] : kDamages) {
        std::string damaged = *bytes;
        damage(damaged);
        // With a correct checksum, the contents of the table are the only thing left to refuse.
        sealChunk(damaged, chunk);
        EXPECT_FALSE(decodePng(damaged)) << name;
        // Loading as an image still succeeds where the decoder for bands gave up, and yields the
        // same pixels.
        const auto read = Image::load(fixture("damaged.png", damaged));
        ASSERT_TRUE(read) << name;
        EXPECT_TRUE(std::ranges::equal(read->pixels(), whole->pixels())) << name;
    }
}

} // namespace
