#include "Levels/Level5/PaintNodes.h"

#include "engine/core/Log.h"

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
    unsigned count = 0;
    for (const Color& pixel : pixels)
        count += static_cast<unsigned>(pixel.a > kFaintAlpha);
    return static_cast<int>(count);
}
