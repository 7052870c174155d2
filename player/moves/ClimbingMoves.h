#pragma once

#include "moves/MiniGameMoves.h"

/// Whether the branch above the squirrel is on the left.
bool isNextBranchLeft(Harness& game);
/// Taps beside the trunk, and does not wait for the climb.
void tapBesideTree(Harness& game, bool left);
/// Climbs that many branches, one after the other.
void climb(Harness& game, int branches);
/// Plays from the tips to the game-over popup: eats nineteen fruits, then jumps where there is no branch.
MiniGameResult playClimbingGame(Harness& game);
