/*
 * Plays the climbing game by looking at the fruits: the lowest one tells the side of the next
 * branch, and a tap on that side climbs. A deliberate tap on the other side ends the run.
 */
#include "moves/ClimbingMoves.h"

#include "MiniGames/Climbing/Squirrel.h"
#include "layers/VisibleRect.h"

using namespace engine;

namespace {

constexpr Vec2 kBesideTrunk{180, 0};
constexpr float kSecondsForABranch = 0.15f;
constexpr int kFruitsToEat = 19;

} // namespace

bool isNextBranchLeft(Harness& game)
{
    const auto fruits = game.allShown("fruit");
    // At least one fruit must be showing, because the minimum of an empty list is undefined.
    const Node* lowest = std::ranges::min(fruits, {}, [](const Node* fruit) { return fruit->getWorldCenter().y; });
    return lowest->getWorldCenter().x < VisibleRect::center().x;
}

void tapBesideTree(Harness& game, bool left)
{
    game.tap(VisibleRect::center() + (left ? -kBesideTrunk : kBesideTrunk));
}

void climb(Harness& game, int branches)
{
    for (int branch = 0; branch < branches; ++branch) {
        tapBesideTree(game, isNextBranchLeft(game));
        // The fruits have to move on before the next look, or the same branch would be read twice.
        game.wait(kSecondsForABranch);
    }
}

MiniGameResult playClimbingGame(Harness& game)
{
    passTips(game, "climbing");
    climb(game, kFruitsToEat);
    game.stage("climbing-play");
    tapBesideTree(game, !isNextBranchLeft(game));
    game.step(7);
    game.stage("climbing-fall");
    game.waitForNo<Squirrel>();
    return waitForGameOver(game, "climbing");
}
