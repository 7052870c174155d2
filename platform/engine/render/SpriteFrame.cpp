/*
 * Works out, once for each frame, where its picture lies in points and in fractions of the
 * texture. Regions count pixels down from the top left, while the rectangles made here count up
 * from the lower left. Each frame also counts itself in its texture, so that TextureCache can
 * leave such references out.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// A box of pixels measured from the top left of `outer`, as a rectangle from its lower left in the given units.
Rect fromBelow(int left, int top, PixelSize size, PixelSize outer, Size unit)
{
    const auto across = [&](int pixels) { return static_cast<float>(pixels) / unit.width; };
    const auto up = [&](int pixels) { return static_cast<float>(pixels) / unit.height; };
    // With an outer height of 64, a box 20 high and 10 from the top begins 64 - 10 - 20 = 34
    // pixels up, which is 17 points at a density of 2.
    return {{across(left), up(outer.height - top - size.height)}, {across(size.width), up(size.height)}};
}

Size toSize(PixelSize size)
{
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

} // namespace

SpriteFrame::SpriteFrame(Texture* texture, const FrameRegion& region, float density)
    : texture_(texture), size_(toSize(region.whole) / density),
      box_(fromBelow(region.left, region.top, region.trimmed, region.whole, {density, density})),
      textureBox_(
          fromBelow(region.x, region.y, region.trimmed, texture->getPixelSize(), toSize(texture->getPixelSize())))
{
    ++texture_->frameCount_;
}

SpriteFrame::~SpriteFrame()
{
    // This body runs before texture_ gives up its reference, so the texture is still there to be
    // counted down.
    --texture_->frameCount_;
}

SpriteFrame* SpriteFrame::create(Texture* texture)
{
    if (!texture)
        return nullptr;
    const PixelSize size = texture->getPixelSize();
    auto* frame = make<SpriteFrame>(texture, FrameRegion{.trimmed = size, .whole = size}, texture->getDensity());
    frame->setName(texture->getFile());
    return frame;
}

SpriteFrame* SpriteFrame::create(const std::string& file)
{
    return create(TextureCache::get().load(file));
}

} // namespace engine
