/*
 * Turns touches on a round base into a thumb offset and one of eight directions. While the stick
 * is active, a touch that begins on the base goes through `follow`, which moves the thumb and
 * reports to the handler, and its end or cancellation goes through `release`. The thumb's own
 * position serves as the stored offset, while `direction` is kept so that a borderline angle can
 * fall back on it.
 */
#include "libs/vrk_extends/KWJoystick.h"

#include "engine/render/SpriteFrameCache.h"

#include <array>

using namespace engine;

namespace namespaceKW {
namespace {

constexpr float kSectorDegrees = 45;
/// Anticlockwise, from -180 degrees to 180.
constexpr std::array kSectors{JOYSTICK_LEFT,       JOYSTICK_LEFT_DOWN, JOYSTICK_DOWN,
                              JOYSTICK_RIGHT_DOWN, JOYSTICK_RIGHT,     JOYSTICK_RIGHT_UP,
                              JOYSTICK_UP,         JOYSTICK_LEFT_UP,   JOYSTICK_LEFT};

/// An offset exactly between two sectors keeps the previous direction.
KWJoystickEnum directionOf(Vec2 offset, KWJoystickEnum previous)
{
    // An offset of (1, 1) is 45 degrees, so one sector; index 1 + 4 picks `JOYSTICK_RIGHT_UP`.
    // Left stands at both ends of the table because the angle can come out as -180 or 180.
    const float sectors = toDegrees(std::atan2(offset.y, offset.x)) / kSectorDegrees;
    const long nearest = std::lround(sectors);
    return std::abs(sectors - static_cast<float>(nearest)) < 0.5f ? kSectors[nearest + std::ssize(kSectors) / 2]
                                                                  : previous;
}

} // namespace

KWJoystick* KWJoystick::createWithFrameName(const std::string& baseFrame, const std::string& thumbFrame)
{
    return engine::create<KWJoystick>(SpriteFrameCache::get().getFrame(baseFrame), Sprite::createWithFrame(thumbFrame));
}

KWJoystick* KWJoystick::createWithPath(const std::string& baseFile, const std::string& thumbFile)
{
    return engine::create<KWJoystick>(SpriteFrame::create(baseFile), Sprite::create(thumbFile));
}

bool KWJoystick::init(SpriteFrame* base, Sprite* knob)
{
    if (!knob || !setFrame(base))
        return false;
    thumb = knob;
    thumb->setPosition(getContentSize().center());
    addChild(thumb);
    controlDiameter = getContentSize().width - thumb->getContentSize().width;
    return true;
}

void KWJoystick::setActive()
{
    // Dropping the earlier listener keeps a repeated call from handling each touch twice.
    removeListener(touchListener);
    const auto ended = [this](const Touch&) { release(); };
    touchListener = addTouchListener({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                                      .moved = [this](const Touch& touch) { follow(touch); },
                                      .ended = ended,
                                      .cancelled = ended});
}

void KWJoystick::setDisable()
{
    // A finger may still be down, and without a listener its end would go unheard, so the thumb is
    // centred and the handler told here.
    release();
    removeListener(std::exchange(touchListener, ListenerId::None));
}

bool KWJoystick::onTouchBegan(const Touch& touch)
{
    if (!containsWorldPoint(touch.location))
        return false;
    follow(touch);
    return true;
}

void KWJoystick::follow(const Touch& touch)
{
    const Vec2 middle = getContentSize().center();
    // Keeps the thumb's edge within the base: a base 200 wide and a thumb 80 wide leave 100 - 40 =
    // 60. A thumb wider than the base gets 0 and stays in the middle.
    const float reach = std::max(middle.x - thumb->getContentSize().width / 2, 0.f);
    Vec2 offset = toLocal(touch.location) - middle;
    direction = directionOf(offset, direction);
    if (offset.length() > reach)
        offset = offset / offset.length() * reach;

    // Must be read before the thumb moves, since it is worked out from the thumb's position.
    const Vec2 previous = getVelocity();
    thumb->setPosition(middle + offset);
    positionChangeHandler(offset, previous, direction);
}

void KWJoystick::release()
{
    thumb->setPosition(getContentSize().center());
    direction = JOYSTICK_NONE;
    positionChangeHandler({}, {}, direction);
}

} // namespace namespaceKW
