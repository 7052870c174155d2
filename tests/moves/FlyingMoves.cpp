/*
 * Keeps the hero in the air by tapping whenever it sinks below the middle, then stops tapping and
 * waits for the game to end.
 */
#include "moves/FlyingMoves.h"

#include "layers/VisibleRect.h"

namespace {
constexpr float kLongestFlight = 120;
constexpr int kScoreToReach = 20;
} // namespace

void hoverUntil(Harness& game, const std::string& what, const std::function<bool()>& condition)
{
    const engine::Node& hero = game.waitFor("hero");
    game.waitUntil(
        what,
        [&] {
            if (!condition() && hero.getPosition().y < VisibleRect::center().y)
                game.tap(VisibleRect::center());
            return condition();
        },
        kLongestFlight);
}

MiniGameResult playFlyingGame(Harness& game)
{
    passTips(game, "flying");
    // A crash ends the hovering too, or a game lost before 20 points would wait until the time
    // limit.
    hoverUntil(game, "some points or a crash", [&] { return shownScore(game) >= kScoreToReach || isGameOver(game); });
    game.stage("flying-play");
    return waitForGameOver(game, "flying");
}
