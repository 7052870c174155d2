/*
 * Plays the climber's poses as frame swaps and its moves as actions on one sprite. While seated it
 * runs two endless actions, a blink and a breath. A leap, a meal or a fall stops whatever is
 * running before it starts its own sequence. A meal goes back to idling by itself, while a leap
 * and a fall end by calling the caller's function.
 */
#include "MiniGames/Climbing/Squirrel.h"

#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr auto kSitting = "squirrel.png";
constexpr auto kBlinking = "squirrel_blink.png";
constexpr auto kMunching = "squirrel_munch.png";
constexpr auto kChewing = "squirrel_chew.png";
constexpr auto kLeaping = "squirrel_leap.png";
constexpr auto kFalling = "squirrel_fall.png";

/// From the foot of the trunk, on the right.
constexpr Vec2 kSeat{180, 150};

constexpr float kBlinkEvery = 2.2f;
constexpr float kPoseSeconds = 0.1f;
constexpr Vec2 kBreath{0.985f, 1.03f};
constexpr float kBreathSeconds = 0.8f;
constexpr Vec2 kSquash{1.12f, 0.86f};
constexpr float kSquashSeconds = 0.25f;
constexpr float kFallSeconds = 0.2f;

} // namespace

bool Squirrel::init(Vec2 trunkFoot, bool left)
{
    if (!setFrame(kSitting))
        return false;
    foot = trunkFoot;
    onLeft = left;
    setAnchor(anchor::kBottom);
    setPosition(seat());
    setFlippedX(!left);
    idle();
    return true;
}

Vec2 Squirrel::seat() const
{
    // With the foot at x 300 the seats are at x 120 and 480, both 150 above it.
    return foot + Vec2{onLeft ? -kSeat.x : kSeat.x, kSeat.y};
}

void Squirrel::idle()
{
    run(forever(sequence(delay(kBlinkEvery), animateFrames({kBlinking, kSitting}, kPoseSeconds))));
    run(forever(
        sequence(scaleTo(kBreathSeconds, kBreath, ease::sineInOut), scaleTo(kBreathSeconds, 1, ease::sineInOut))));
}

void Squirrel::jumpAcross(float seconds, std::function<void()> landed)
{
    // The side changes first, because seat() reads it to find where the leap ends.
    onLeft = !onLeft;
    stopAllActions();
    setFrame(kLeaping);
    run(sequence(moveTo(seconds, seat()), call(std::move(landed))));
}

void Squirrel::eat()
{
    stopAllActions();
    setFlippedX(!onLeft);
    setScale(kSquash);
    run(sequence(together(scaleTo(kSquashSeconds, 1, ease::backOut),
                          animateFrames({kMunching, kChewing, kMunching, kChewing, kSitting}, kPoseSeconds)),
                 call([this] { idle(); })));
}

void Squirrel::fall(std::function<void()> gone)
{
    stopAllActions();
    setFrame(kFalling);
    // The anchor is at the feet, so a y of minus its height brings the head down to about 0 before
    // it hides.
    run(sequence(moveTo(kFallSeconds, {getPosition().x, -getContentSize().height}), hide(), call(std::move(gone))));
}
