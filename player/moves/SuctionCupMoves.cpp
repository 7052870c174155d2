/*
 * Presses where the hint shows and rubs there until the hint is gone.
 */
#include "moves/SuctionCupMoves.h"

void rubSuctionCup(Harness& game, const std::string& stage)
{
    const engine::Vec2 hint = game.waitFor("rubHint").getWorldCenter();
    game.stage(stage);
    game.press(hint);
    game.rubUntil("the cup to pop off", [&] { return !game.shown("rubHint"); });
    game.release();
}
