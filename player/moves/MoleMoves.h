#pragma once

#include "MiniGames/Mole/MouseHole.h"
#include "moves/MiniGameMoves.h"

/// Waits until a hole has such an occupant in that state.
MouseHole& waitForHole(Harness& game, MouseHoleType type, HoleState state = HOLE_WAIT);
void tapHole(Harness& game, const MouseHole& hole);
/// Hits that many moles as they come up.
void whackMoles(Harness& game, int count);
/// Plays from the tips to the game-over popup: ten moles, then a bomb.
MiniGameResult playMoleGame(Harness& game);
