/*
 * Clips a picture to a lens that moves while the picture stays still. Setup fixes the lens's
 * bounds; each move then clamps the lens, carries the decoration along and, if the search is on,
 * compares the lens with the targets in world coordinates.
 */
#include "libs/vrk_extends/KWFilter.h"

#include "layers/VisibleRect.h"

using namespace engine;

namespace namespaceKW {
namespace {

constexpr int kEffectZ = 10;
/// Rounding can make the union of the lens and a target inside it a hair larger than the lens.
constexpr float kRoundingAllowance = 1.0001f;

} // namespace

KWFilter* KWFilter::create(Sprite* stencil, Sprite* content)
{
    return engine::create<KWFilter>(stencil, content);
}

KWFilter* KWFilter::createWithFrameName(const std::string& stencilFrame, const std::string& contentFrame)
{
    return createWith<KWFilter>(&KWFilter::initWithFrameName, stencilFrame, contentFrame);
}

KWFilter* KWFilter::createWithPath(const std::string& stencilFile, const std::string& contentFile)
{
    return createWith<KWFilter>(&KWFilter::initWithPath, stencilFile, contentFile);
}

bool KWFilter::initWithFrameName(const std::string& stencilFrame, const std::string& contentFrame)
{
    return init(Sprite::createWithFrame(stencilFrame), Sprite::createWithFrame(contentFrame));
}

bool KWFilter::initWithPath(const std::string& stencilFile, const std::string& contentFile)
{
    return init(Sprite::create(stencilFile), Sprite::create(contentFile));
}

bool KWFilter::init(Sprite* lens, Sprite* picture)
{
    if (!lens || !picture)
        return false;
    stencil = lens;
    content = picture;

    clippingNode = ClippingNode::create(stencil);
    // The lens is placed relative to this node, so its position (0, 0) is the middle of the
    // window.
    clippingNode->setPosition(VisibleRect::center());
    clippingNode->setContentSize(content->getContentSize());
    clippingNode->addChild(content, 0);
    addChild(clippingNode, 0);

    // Half the window less half the lens is how far the lens can go either way: 380 by 220 for a
    // lens of 200 by 200 in a window of 960 by 640. A lens larger than the window makes this
    // negative; the absolute value keeps the minimum below the maximum, as the clamp requires.
    const Vec2 room = VisibleRect::visibleSize().center() - stencil->getContentSize().center();
    lensMax = {std::abs(room.x), std::abs(room.y)};
    lensMin = -lensMax;
    maxArea = stencil->getBoundingBox().size.area();
    return true;
}

void KWFilter::addFilterEffect(Sprite* effect)
{
    if (!effect)
        return;
    filterEffect = effect;
    clippingNode->addChild(effect, kEffectZ);
}

void KWFilter::move(Vec2 delta)
{
    const Vec2 from = stencil->getPosition();
    const Vec2 to{std::clamp(from.x + delta.x, lensMin.x, lensMax.x),
                  std::clamp(from.y + delta.y, lensMin.y, lensMax.y)};
    stencil->setPosition(to);
    // Follows the distance really moved, not `delta`, or the decoration would drift off at the
    // edge: with the limit at 380, a lens at 370 pushed by 30 moves both by 10.
    if (filterEffect)
        filterEffect->setPosition(filterEffect->getPosition() + (to - from));
    if (overlapEnable)
        reportFoundTarget();
}

void KWFilter::reportFoundTarget()
{
    Rect lens = stencil->getBoundingBox();
    lens.origin = clippingNode->toWorld(lens.origin);
    // A target inside the lens adds nothing to their union. For a lone target of 20 by 20 and a
    // lens of 100 by 100, the union stays 10000; sticking out by 5 makes it 10500, which is too
    // much.
    for (const auto& [name, rect] : checkRects) {
        // The name is copied because the listener may remove the target.
        if (lens.united(rect).size.area() <= maxArea * kRoundingAllowance)
            return overlapCallback(std::string(name), lens);
    }
}

void KWFilter::addCheckRect(const std::string& name, const Rect& rect)
{
    // A name already present inserts nothing, and its refused rectangle must not raise the area
    // either.
    if (checkRects.emplace(name, rect).second)
        maxArea = std::max(maxArea, rect.size.area());
}

void KWFilter::addCheckObject(const std::string& name, const Node* node)
{
    // Only numbers are kept, so the node may move or go away later without changing the target.
    addCheckRect(name, {node->toWorld({}), node->getBoundingBox().size});
}

void KWFilter::setOverlapListener(OverlapListener listener)
{
    overlapCallback = std::move(listener);
    overlapEnable = true;
}

} // namespace namespaceKW
