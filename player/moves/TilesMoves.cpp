/*
 * Solves a board by tapping all tiles of the one toy kind that cannot stay, then waits for the
 * same board node to shrink and grow back.
 */
#include "moves/TilesMoves.h"

using namespace engine;

std::vector<Sprite*> tilesOf(Harness& game, TileTag kind)
{
    auto tiles = game.allShown<Sprite>();
    std::erase_if(tiles, [&](const Sprite* tile) { return tile->getTag() != kind; });
    return tiles;
}

void tapTiles(Harness& game, TileTag kind)
{
    // The list is gathered once, before the first tap, so tiles that flip meanwhile are neither
    // added nor dropped.
    for (const Sprite* tile : tilesOf(game, kind))
        game.tap(*tile);
}

TileTag toyToFlip(Harness& game)
{
    const auto frozen = tilesOf(game, ICE_TAG);
    std::string frozenB = tilesOf(game, TOY_B_TAG).at(0)->getPictureName();
    // The suffix goes before the extension: toy.png becomes toy_ice.png.
    frozenB.insert(frozenB.rfind('.'), "_ice");
    return !frozen.empty() && frozen.front()->getPictureName() == frozenB ? TOY_A_TAG : TOY_B_TAG;
}

void waitForNextBoard(Harness& game)
{
    const Node& board = game.waitFor("board");
    // The shrinking has to be seen first, as the scale may still be 1 right after the taps.
    game.waitUntil("the board to go", [&] { return board.getScaleX() < 1; });
    game.waitUntil("the next board to grow", [&] { return board.getScaleX() == 1; });
}

void solveBoards(Harness& game, int count)
{
    for (int solved = 0; solved < count; ++solved) {
        tapTiles(game, toyToFlip(game));
        waitForNextBoard(game);
    }
}

MiniGameResult playTilesGame(Harness& game)
{
    passTips(game, "tiles");
    for (const std::string size : {"2x2", "3x3", "4x4"}) {
        game.stage("tiles-" + size);
        solveBoards(game, 3);
        game.wait(0.8f);
    }
    game.stage("tiles-5x5");
    tapTiles(game, toyToFlip(game));
    game.stage("tiles-flips");
    return waitForGameOver(game, "tiles");
}
