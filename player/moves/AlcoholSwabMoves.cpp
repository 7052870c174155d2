/*
 * Plays the two parts of an alcohol treatment: the swab is dipped, returns as another tool,
 * swab_cotton, and that one rubs the skin.
 */
#include "moves/AlcoholSwabMoves.h"

#include "moves/LevelMoves.h"

void wetSwab(Harness& game, const std::string& level)
{
    tapTool(game, "alcoholBottle");
    useTool(game, "swab", level + "-swab");
    game.wait(0.7f);
    game.stage(level + "-dip");
    waitForTool(game, "swab_cotton");
    game.stage(level + "-wet-swab");
}

void cleanSkin(Harness& game, const std::string& level)
{
    wetSwab(game, level);
    rubWithTool(game, "swab_cotton", level + "-rub");
}
