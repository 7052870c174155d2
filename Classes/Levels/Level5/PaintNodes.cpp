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
    return static_cast<float>(calculatePixel(node.getCanvas()->readPremultiplied())) /
           static_cast<float>(targetPixelCount.get());
}

int PaintCoverage::calculatePixel(const Image& image)
{
    if (image.pixels().empty())
        logInfo("say goodbye");
    return static_cast<int>(std::ranges::count_if(image.pixels(), [](Color pixel) { return pixel.a > kFaintAlpha; }));
}
