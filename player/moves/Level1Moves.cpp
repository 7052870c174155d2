/*
 * Plays level 1 in two steps: the potion, the sweeps and the skirt, then the legs, the stitches
 * and the suction cup. The steps stand in a table, so that play can begin at either one. A step
 * stops before its finish popup is accepted, which is left to the loop over the table or to the
 * end of the level.
 */
#include "moves/Level1Moves.h"

#include "Levels/Level1/Level1.h"
#include "moves/CabinetMoves.h"
#include "moves/LevelMoves.h"
#include "moves/SuctionCupMoves.h"

using namespace engine;

namespace {

constexpr int kScales = 5;

/// Marks the tool in the hand with its arrows, and then its treatment that many seconds in.
void treat(Harness& game, const std::string& tool, float seconds)
{
    useTool(game, tool, "level1-" + tool);
    game.wait(seconds);
    game.stage("level1-" + tool + "-at-work");
}

} // namespace

void makeSprayBottle(Harness& game)
{
    passGuide(game, "level1-guide");
    game.stage("level1-start");
    tapTool(game, "vial");
    brewPotion(game, "level1");
    useTool(game, "foghead", "level1-foghead");
}

void sweepWith(Harness& game, const std::string& tool)
{
    treat(game, tool, 0.3f);
    game.press(game.waitFor("sweeper").getWorldCenter());
    // Both slides start from where the finger is now, so together they pull the sweeper 310 down
    // in one touch, with the stage marked on the way.
    game.slideFinger(game.finger() - Vec2{0, 220}, 45);
    game.stage("level1-" + tool + "-sweep");
    game.slideFinger(game.finger() - Vec2{0, 90});
    game.release();
    game.wait(0.4f);
    game.stage("level1-" + tool + "-done");
}

void wipeSkirt(Harness& game)
{
    const Vec2 skirt = game.waitFor<Level1>().getModel()->display("dirty_2")->getWorldCenter();
    const KWTool& paper = pickUpTool(game, "papper");
    bringTipTo(game, paper, skirt);
    game.stage("level1-paper");
    // The count of the paper's bone rects falls to zero when nothing is left to wipe. The paper
    // stays in the hand until then.
    game.rubUntil("the weeds to go", [&] { return paper.getBoneRectCount() == 0; });
    game.release();
}

void playLevel1Step1(Harness& game)
{
    makeSprayBottle(game);
    sweepWith(game, "fog");
    sweepWith(game, "staff");
    wipeSkirt(game);
}

void clearHerLegs(Harness& game)
{
    game.wait(0.8f);
    treat(game, "knife", 2.4f);
    treat(game, "tweezer", 1.8f);
    // Starts at 2 because the treatment above has already dealt with the first scale, which leaves
    // four.
    for (int scale = 2; scale <= kScales; ++scale)
        useTool(game, "tweezer");
    useTool(game, "staff", "level1-burn");
    game.wait(0.5f);
    game.stage("level1-burn-at-work");
}

void sewStitch(Harness& game, const std::string& stage)
{
    useTool(game, "stitches");
    game.wait(0.6f);
    if (!stage.empty())
        game.stage(stage);
    // The tool's return marks the end of the stitch, so calls can follow one another directly.
    game.waitFor<KWTool>("stitches");
}

void playLevel1Step2(Harness& game)
{
    clearHerLegs(game);
    sewStitch(game);
    sewStitch(game, "level1-stitches");
    sewStitch(game);
    useTool(game, "bb", "level1-cup");
    rubSuctionCup(game, "level1-cup-at-work");
    game.wait(0.3f);
    game.stage("level1-healed");
}

void playLevel1Steps(Harness& game, int first)
{
    for (int step = first; step < std::ssize(kLevel1Steps); ++step) {
        // The popup belongs to the step before, so the first one played has none to accept. From
        // 0, the second step accepts "level1-1-finish"; from 1, nothing is accepted.
        if (step > first)
            acceptFinish(game, "level1-" + std::to_string(step) + "-finish");
        kLevel1Steps[step](game);
    }
}

void playLevel1(Harness& game)
{
    playLevel1Steps(game);
    watchLevelEnd(game, "level1");
}
