#pragma once

#include "moves/MiniGameMoves.h"

/// Keeps the hero near the middle of the window and clear of planes, until the condition holds.
void hoverUntil(Harness& game, const std::string& what, const std::function<bool()>& condition);
/// Plays from the tips to the game-over popup: flies until the score is worth some gems, then lets the hero fall.
MiniGameResult playFlyingGame(Harness& game);
