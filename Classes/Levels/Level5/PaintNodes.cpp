#include "Levels/Level5/PaintNodes.h"

#include "engine/core/Log.h"

#include <bit>
#include <cstdint>
#include <cstring>

using namespace engine;

namespace {

constexpr int kFaintAlpha = 30;

} // namespace

bool PaintCoverage::useTarget(const std::string& path)
{
    if (!node.useTarget(path))
        return false;
    const auto count = [path] { return calculatePixel(Image::load(path).value_or(Image())); };
    targetPixelCount = std::async(std::launch::async, count);
    return true;
}

float PaintCoverage::getPercentage() const
{
    if (!targetPixelCount.valid() || targetPixelCount.get() == 0)
        return 0;
    int shown = 0;
    node.getCanvas()->scanPremultiplied([&shown](std::span<const Color> pixels) { shown += calculatePixel(pixels); });
    return static_cast<float>(shown) / static_cast<float>(targetPixelCount.get());
}

int PaintCoverage::calculatePixel(const Image& image)
{
    if (image.pixels().empty())
        logInfo("say goodbye");
    return calculatePixel(image.pixels());
}

int PaintCoverage::calculatePixel(std::span<const Color> pixels)
{
    // A stroke's end counts the whole canvas in one frame, so four pixels are compared at a time. Read as a word, a
    // pixel has its alpha in the top byte, and it is more than faint when the word is above this one.
    static_assert(std::endian::native == std::endian::little && sizeof(Color) == sizeof(std::uint32_t));
    constexpr std::uint32_t kMostFaint = std::uint32_t{kFaintAlpha} << 24 | 0xffffff;
    using Words = std::uint32_t __attribute__((vector_size(16)));
    constexpr std::size_t kWords = sizeof(Words) / sizeof(std::uint32_t);
    Words counts{};
    std::size_t i = 0;
    for (; i + kWords <= pixels.size(); i += kWords) {
        Words words;
        std::memcpy(&words, &pixels[i], sizeof words);
        counts -= words > kMostFaint; // -1 in each lane that is above
    }
    unsigned count = 0;
    for (std::size_t lane = 0; lane < kWords; ++lane)
        count += counts[lane];
    for (; i < pixels.size(); ++i)
        count += static_cast<unsigned>(pixels[i].a > kFaintAlpha);
    return static_cast<int>(count);
}
