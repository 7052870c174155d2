#pragma once

#include "moves/MiniGameMoves.h"

/// The leaves of a row, a plain one before one with a bell. The frog sits in row 0.
std::vector<engine::Node*> leavesInRow(Harness& game, int row);
/// Taps a leaf and waits until the frog has landed.
void hopOnto(Harness& game, const engine::Node& leaf);
/// Hops that many times, always onto a plain leaf.
void hop(Harness& game, int count);
/// Taps the water beside the leaf on which the frog sits.
void tapWater(Harness& game);
/// Plays from the tips to the game-over popup: 32 hops, the last two towards a bell, then into the water.
MiniGameResult playHoppingGame(Harness& game);
