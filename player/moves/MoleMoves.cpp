/*
 * Plays the mole game by waiting for a hole with the wanted occupant and tapping the middle of its
 * hit box. The moles come first, because the bomb is what leads to the game-over popup.
 */
#include "moves/MoleMoves.h"

MouseHole& waitForHole(Harness& game, MouseHoleType type, HoleState state)
{
    // The holes are listed once; the wait reads only their type and state anew.
    const auto holes = game.allShown<MouseHole>();
    auto found = holes.end();
    game.waitUntil("an occupant of a hole", [&] {
        found = std::ranges::find_if(
            holes, [&](const MouseHole* hole) { return hole->getHoleType() == type && hole->getHoleState() == state; });
        return found != holes.end();
    });
    return **found;
}

void tapHole(Harness& game, const MouseHole& hole)
{
    game.tap(hole.getHitBox().center());
}

void whackMoles(Harness& game, int count)
{
    for (int hit = 0; hit < count; ++hit)
        tapHole(game, waitForHole(game, MOUSE_HOLE_CHARACTER));
}

MiniGameResult playMoleGame(Harness& game)
{
    passTips(game, "mole");
    whackMoles(game, 10);
    game.wait(0.1f);
    game.stage("mole-play");
    tapHole(game, waitForHole(game, MOUSE_HOLE_BOMB));
    game.wait(0.4f);
    game.stage("mole-bomb");
    return waitForGameOver(game, "mole");
}
