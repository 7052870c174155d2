/*
 * Builds small test images and reads colours back from screenshots. Image rows run from the top
 * while world points run from the bottom, so the reading functions turn y over. Colours are
 * compared by their largest channel difference, against a fixed limit or one that the caller
 * gives.
 */
#include "support/Pictures.h"

#include <zlib.h>

using namespace engine;

namespace {

// The largest channel difference at which two colours still count as the same.
constexpr int kSameColor = 48;

// Overwrites four bytes in place, highest first, so the string must already reach that far: 258
// becomes 0, 0, 1, 2.
void putBigEndian(std::string& bytes, std::size_t at, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes[at++] = static_cast<char>(value >> shift & 255);
}

int difference(Color one, Color other)
{
    // Alpha counts like the other channels: (255, 0, 0, 255) and (250, 10, 0, 255) differ by 10.
    return std::max(
        {std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b), std::abs(one.a - other.a)});
}

} // namespace

void fillPixels(Image& image, int left, int top, PixelSize size, Color color)
{
    for (int y = top; y < top + size.height; ++y)
        std::fill_n(&image.at(left, y), size.width, color);
}

Image fourColors(int side)
{
    // Rounded down, so with a side of 5 the quarters are 2 wide and the last row and column stay
    // white.
    const int half = side / 2;
    Image image(side, side, kWhite);
    fillPixels(image, 0, 0, {half, half}, kRed);
    fillPixels(image, half, 0, {half, half}, kGreen);
    fillPixels(image, 0, half, {half, half}, kBlue);
    return image;
}

std::string pictureFixture(const Harness& harness, const std::string& name, const Image& image)
{
    // Writing an empty fixture first yields the path, and the image is then saved over it.
    const std::string file = harness.fixture(name, "");
    image.save(file);
    return file;
}

std::string withSecondHeader(std::string png, PixelSize claimed)
{
    // The signature, then the header's length, type, 13 bytes and checksum.
    constexpr std::size_t kHeader = 8, kHeaderChunk = 25, kTypeAndData = 17;
    std::string header = png.substr(kHeader, kHeaderChunk);
    // Length and type take 4 bytes each, so the width starts at 8 and the height at 12.
    putBigEndian(header, 8, static_cast<std::uint32_t>(claimed.width));
    putBigEndian(header, 12, static_cast<std::uint32_t>(claimed.height));
    const auto* checked = reinterpret_cast<const Bytef*>(header.data() + 4);
    // A PNG checksum covers type and data but not the length: 17 bytes from offset 4, stored at
    // 21.
    putBigEndian(header, 4 + kTypeAndData, static_cast<std::uint32_t>(crc32(0, checked, kTypeAndData)));
    return png.insert(kHeader + kHeaderChunk, header);
}

Color colorAt(const Image& screenshot, Vec2 point)
{
    // In a picture 960 high, a y of 0 reads row 959 and a y of 959.5 reads row 0. A y of 960 is
    // already outside.
    return screenshot.at(static_cast<int>(point.x), screenshot.getHeight() - 1 - static_cast<int>(point.y));
}

Rect boundsOf(const Image& screenshot, Color color)
{
    std::optional<Rect> bounds;
    const Color* pixel = screenshot.pixels().data();
    const auto [width, height] = screenshot.getSize();
    // The pixel pointer runs forward from the top row while y counts down, so y is already a world
    // height.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x, ++pixel) {
            // The pointer advances in the loop header, so skipping a pixel keeps it in step with
            // x.
            if (difference(*pixel, color) > kSameColor)
                continue;
            const Rect box{{static_cast<float>(x), static_cast<float>(y)}, {1, 1}};
            bounds = bounds ? bounds->united(box) : box;
        }
    }
    return bounds.value_or(Rect{});
}

char colorName(Color color)
{
    for (const auto& [known, name] :
         {std::pair{kRed, 'R'}, {kGreen, 'G'}, {kBlue, 'B'}, {kWhite, 'W'}, {kBlack, '.'}}) {
        // The known colours lie much further apart than the limit, so their order does not matter.
        if (difference(color, known) <= kSameColor)
            return name;
    }
    return '?';
}

testing::AssertionResult looksLike(Color actual, Color expected, int tolerance)
{
    if (difference(actual, expected) <= tolerance)
        return testing::AssertionSuccess();
    // The plus signs turn the channels into integers, which print as numbers instead of
    // characters.
    return testing::AssertionFailure() << "the colour is " << +actual.r << ' ' << +actual.g << ' ' << +actual.b << ' '
                                       << +actual.a;
}
