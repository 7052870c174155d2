#pragma once

#include "MiniGames/Tiles/Unification.h"
#include "engine/render/Sprite.h"
#include "moves/MiniGameMoves.h"

/// The board's tiles of one kind.
std::vector<engine::Sprite*> tilesOf(Harness& game, TileTag kind);
/// Taps every tile of one kind, without waiting for the flips.
void tapTiles(Harness& game, TileTag kind);
/// The toy that cannot stay: toy B, unless that one is frozen.
TileTag toyToFlip(Harness& game);
/// Waits until the board has gone and the next one takes taps.
void waitForNextBoard(Harness& game);
/// Solves that many boards, tile by tile.
void solveBoards(Harness& game, int count);
/// Plays from the tips to the game-over popup: ten boards, and then the time runs out.
MiniGameResult playTilesGame(Harness& game);
