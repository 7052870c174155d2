#include "moves/Level2Moves.h"

#include "moves/ItemPickerMoves.h"
#include "moves/LevelMoves.h"
#include "moves/SuctionCupMoves.h"

namespace {

/// Makes the move once for each of the tool's targets. Only the first time has a stage to mark.
void forEachTarget(Harness& game, const std::string& tool, const std::function<void(const std::string& stage)>& move)
{
    std::string stage = "level2-" + tool;
    for (auto left = waitForTool(game, tool).getBoneRectCount(); left > 0; --left)
        move(std::exchange(stage, {}));
}

/// For a tool that works by itself once it is there, and is well under way after `seconds`.
void bringToEachTarget(Harness& game, const std::string& tool, float seconds)
{
    forEachTarget(game, tool, [&](const std::string& stage) {
        useTool(game, tool, stage);
        game.wait(seconds);
        if (!stage.empty())
            game.stage(stage + "-at-work");
    });
}

} // namespace

void clearFace(Harness& game)
{
    passGuide(game, "level2-guide");
    bringToEachTarget(game, "tweezer", 1.7f);
    bringToEachTarget(game, "laser", 0.3f);
    bringToEachTarget(game, "needle", 0.15f);
    forEachTarget(game, "paper", [&](const std::string& stage) { rubWithTool(game, "paper", stage); });
    forEachTarget(game, "bb", [&](const std::string& stage) {
        useTool(game, "bb", stage);
        rubSuctionCup(game, "level2-bb-at-work");
    });
}

void lightFace(Harness& game)
{
    bringToEachTarget(game, "ultrasonic", 0.8f);
    waitForTool(game, "ultrasonic");
    game.stage("level2-lights");
}

void wearMask(Harness& game, int number)
{
    pickItem(game, "mask", number, "level2-picker");
    game.wait(0.5f);
    game.stage("level2-mask");
    game.wait(1.5f);
    game.stage("level2-clock");
    game.waitForNo("wornMask");
}

void playLevel2(Harness& game)
{
    clearFace(game);
    acceptFinish(game, "level2-cleared");
    lightFace(game);
    wearMask(game, 2);
    watchLevelEnd(game, "level2");
}
