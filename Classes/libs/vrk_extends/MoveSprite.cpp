/*
 * Lets a sprite be dragged by touch and sends it home on release. A touch accepted by
 * `onTouchBegan` shifts the sprite by its deltas and ends in `bounceBack`, and the listener hears
 * of each stage. `enabled` is shared by these steps: it is off during the glide home and on again
 * at the arrival. `savePosition` sets the place that the glide goes to.
 */
#include "libs/vrk_extends/MoveSprite.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "layers/VisibleRect.h"

using namespace engine;

namespace {

constexpr float kGlideSeconds = 0.3f;

} // namespace

MoveSprite* MoveSprite::createWithSpriteFrameName(const std::string& name)
{
    if (!SpriteFrameCache::get().has(name)) {
        logError("Invalid spriteFrameName: %s", name.c_str());
        return nullptr;
    }
    auto* sprite = make<MoveSprite>();
    sprite->setFrame(name);
    return sprite;
}

MoveSprite* MoveSprite::create(const std::string& file, std::optional<Rect> rect)
{
    auto* sprite = make<MoveSprite>();
    sprite->moveRect = rect;
    return sprite->setTexture(file) ? sprite : nullptr;
}

void MoveSprite::savePosition()
{
    // Kept relative to the centre, so home moves along with it: (450, 280) with the centre at
    // (400, 300) is stored as (50, -20).
    savedPosition = getPosition() - VisibleRect::center();
}

Vec2 MoveSprite::homePosition() const
{
    return VisibleRect::center() + savedPosition;
}

void MoveSprite::bounceBack(std::function<void()> done)
{
    run(sequence(moveTo(kGlideSeconds, homePosition()), call(std::move(done))));
}

void MoveSprite::setTouchEnabled(bool on)
{
    if (!on)
        return removeAllListeners();

    // A cancelled touch counts as a release, so an interrupted drag does not leave the sprite
    // stranded.
    const auto ended = [this](const Touch& touch) { onTouchEnded(touch); };
    addTouchListener({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                      .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                      .ended = ended,
                      .cancelled = ended});
}

bool MoveSprite::onTouchBegan(const Touch& touch)
{
    if (!enabled || !containsWorldPoint(touch.location))
        return false;
    if (listener)
        listener->touchBegan(this, getTag());
    return true;
}

void MoveSprite::onTouchMoved(const Touch& touch)
{
    const Vec2 position = getPosition() + touch.delta();
    // A step out of the rectangle is dropped whole and not clamped: with a right edge at 100, a
    // sprite at 95 that is moved by 10 stays at 95.
    if (!doMoved || !enabled || (moveRect && !moveRect->contains(position)))
        return;
    setPosition(position);
    if (listener)
        listener->touchMoved(this, getTag());
}

void MoveSprite::onTouchEnded(const Touch&)
{
    if (doEnded) {
        // Keeps a new touch from catching the sprite during the glide.
        enabled = false;
        bounceBack([this] {
            enabled = true;
            bounceBackListener(this);
        });
    }
    if (listener)
        listener->touchEnded(this, getTag());
}
