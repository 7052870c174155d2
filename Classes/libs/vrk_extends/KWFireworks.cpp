/*
 * Preloads a sprite sheet in the background and later plays a set of staggered bursts from it.
 * `loadFinish` comes first, because `createFinish` merely looks the frames up and gives null while
 * one is absent. Each table entry then becomes a child sprite that waits, plays the frames once
 * and hides itself.
 */
#include "libs/vrk_extends/KWFireworks.h"

#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "layers/VisibleRect.h"

using namespace engine;

namespace namespaceKW {
namespace {

constexpr auto kSheet = "Levels/fireworks_1.plist";
constexpr int kFrameCount = 12;
constexpr float kFrameSeconds = 0.15f;

struct Burst {
    // A function and not a point, so the visible area is asked when the burst is made.
    Vec2 (*base)();
    Vec2 offset;
    float wait;
    bool mirrored;
    float scale;
};

constexpr Burst kBursts[] = {
    {VisibleRect::center, {-80, -130}, 0, false, 1.5f},  {VisibleRect::center, {200, -150}, 0.1f, false, 1.7f},
    {VisibleRect::center, {-150, -250}, 0.15f, true, 1}, {VisibleRect::bottom, {-50, 50}, 0.2f, false, 1.5f},
    {VisibleRect::bottom, {0, 100}, 0.25f, true, 2},     {VisibleRect::bottom, {150, 80}, 0.3f, true, 1.5f},
};

Sprite* makeBurst(const Burst& burst, const std::vector<std::string>& frames)
{
    Sprite* sprite = Sprite::createWithFrame(frames.front());
    sprite->setAnchor(anchor::kBottom);
    sprite->setPosition(burst.base() + burst.offset);
    sprite->setFlippedX(burst.mirrored);
    sprite->setScale(burst.scale);
    // A burst that has to wait stays hidden until `show`, or its first frame would stand still on
    // the screen during the delay.
    sprite->setVisible(burst.wait == 0);
    sprite->run(sequence(delay(burst.wait), show(), animateFrames(frames, kFrameSeconds), hide()));
    return sprite;
}

} // namespace

void KWFireworks::loadFinish()
{
    SpriteFrameCache::get().addSheetAsync(nullptr, kSheet, nullptr);
}

KWFireworks* KWFireworks::createFinish()
{
    return createWith<KWFireworks>(&KWFireworks::initFinish);
}

bool KWFireworks::initFinish()
{
    std::vector<std::string> frames;
    for (int number = 1; number <= kFrameCount; ++number) {
        // The number is padded to three digits: 1 gives "Z_F_001.png" and 12 gives "Z_F_012.png".
        frames.push_back(format("Z_F_%.3d.png", number));
        if (!SpriteFrameCache::get().getFrame(frames.back()))
            return false;
    }
    for (const Burst& burst : kBursts)
        addChild(makeBurst(burst, frames));
    return true;
}

} // namespace namespaceKW
