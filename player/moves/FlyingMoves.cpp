/*
 * Keeps the hero in the air by tapping whenever it sinks below a height that is worked out afresh
 * from the planes around it.
 */
#include "moves/FlyingMoves.h"

#include "layers/VisibleRect.h"

namespace {

constexpr float kLongestFlight = 120;
constexpr int kScoreToReach = 20;
constexpr float kRoomAbove = 130;
constexpr float kRoomBelow = 170;

/// The height at which a careful player taps: the middle, unless a plane is coming there.
float safeHeight(const engine::Node& hero)
{
    const float middle = VisibleRect::center().y;
    for (const engine::Node* gear : hero.getParent()->getChildren()) {
        const float y = gear->getPosition().y;
        // A plane matters from 130 below the middle to 170 above it. One 50 below moves the height
        // to 80 above the middle; one 50 above moves it to 120 below.
        if (gear->getName().starts_with("Plane") && y + kRoomAbove > middle && y - kRoomBelow < middle)
            return y < middle ? y + kRoomAbove : y - kRoomBelow;
    }
    return middle;
}

} // namespace

void hoverUntil(Harness& game, const std::string& what, const std::function<bool()>& condition)
{
    const engine::Node& hero = game.waitFor("hero");
    game.waitUntil(
        what,
        [&] {
            if (!condition() && hero.getPosition().y < safeHeight(hero))
                game.tap(VisibleRect::center());
            return condition();
        },
        kLongestFlight);
}

MiniGameResult playFlyingGame(Harness& game)
{
    passTips(game, "flying");
    // A crash also ends the hovering, so that an early one does not use up the whole time limit.
    hoverUntil(game, "some points or a crash", [&] { return shownScore(game) >= kScoreToReach || isGameOver(game); });
    game.stage("flying-play");
    return waitForGameOver(game, "flying");
}
