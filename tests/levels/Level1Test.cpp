#include "Levels/Level1/Level1.h"
#include "FrontEnd/MapScene.h"
#include "Levels/Common/SidePlate.h"
#include "Levels/Common/SuctionCup.h"
#include "SavedGame.h"
#include "Sounds.h"
#include "layers/ClipLayer.h"
#include "moves/Level1Moves.h"
#include "moves/LevelMoves.h"
#include "moves/MapMoves.h"
#include "support/Game.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

const Node& partOfHer(Harness& game, const std::string& bone)
{
    return *game.waitFor<Level1>().getModel()->display(bone);
}

std::vector<int> visibleThread(Harness& game)
{
    std::vector<int> lines;
    for (int line = 1; line <= Level1::kThreadLines; ++line) {
        const Node& thread = partOfHer(game, numberedBone("line", line));
        if (thread.isShown() && thread.getOpacity() == kOpaque)
            lines.push_back(line);
    }
    return lines;
}

void skipToSecondStep(Game& game)
{
    game.start("level1");
    passGuide(game, "level1-guide");
    skipStep(game);
}

class Level1Shapes : public AtEveryShape {};
INSTANTIATE_TEST_SUITE_P(Level1, Level1Shapes, everyShape(), shapeName);

TEST_P(Level1Shapes, IsPlayedFromTheMapAndOpensTheNextLevel)
{
    Game game({.window = GetParam()});
    game.start("map");
    enterLevel(game, 1);
    EXPECT_EQ(game.music(), "Sounds/Public/bgm_ingame1.mp3");
    playLevel1(game);
    EXPECT_EQ(SavedGame::progress(), 1);
    enterLevel(game, 2);
}

TEST(Level1, WeedsAndDirtTake26WipesOnHer)
{
    Game game;
    game.start("level1");
    makeSprayBottle(game);
    sweepWith(game, "fog");
    sweepWith(game, "staff");

    const KWTool& paper = pickUpTool(game, "papper");
    const Vec2 onSkirt = game.finger() + partOfHer(game, "dirty_2").getWorldCenter() - paper.getWorldResponsePoint();
    const auto rub = [&](Vec2 around, int moves) {
        for (int move = 0; move < moves; ++move)
            game.moveFinger(around + Vec2{move % 2 ? 4.f : -4.f, 0});
    };
    rub(onSkirt + Vec2{200, 0}, 30);
    rub(onSkirt, 1 + 25); // The move that arrives does not count.
    for (const char* bone : {"weed", "dirty_1", "dirty_4"})
        EXPECT_EQ(partOfHer(game, bone).getOpacity(), 5) << bone;
    EXPECT_FALSE(game.heard("Sounds/Public/alldone.mp3"));
    rub(onSkirt, 1);
    EXPECT_TRUE(game.heard("Sounds/Public/alldone.mp3"));
}

TEST(Level1, ReplayingKeepsLaterLevelsOpen)
{
    Game game;
    SavedGame::recordFinishedLevel(4);
    game.start("level1");
    playLevel1(game);
    EXPECT_EQ(SavedGame::progress(), 4);
}

TEST(Level1, SweepCountsOnlyDownwardMovesOnTheBottleAcrossTouches)
{
    Game game;
    game.start("level1");
    makeSprayBottle(game);
    useTool(game, "fog");
    const Node& bottle = game.waitFor("sweeper");
    const ClipLayer& window = game.waitFor<ClipLayer>();
    const Vec2 bottleStart = bottle.getPosition();
    const float borderStart = window.getCut().minY();
    const auto drag = [&](Vec2 by) { game.drag(bottle.getWorldCenter(), bottle.getWorldCenter() + by, 10); };

    game.drag({60, 700}, {60, 300});
    drag({0, 100});
    drag({50, -150});
    drag({0, -140});
    EXPECT_LT((bottleStart - Vec2{0, 290} - bottle.getPosition()).length(), 0.1f);
    EXPECT_NEAR(borderStart - window.getCut().minY(), 3 * 290, 0.1f);

    const int zings = game.timesHeard(sounds::kMagic);
    game.wait(4);
    EXPECT_EQ(game.timesHeard(sounds::kMagic), zings);

    drag({0, -11});
    EXPECT_FALSE(game.shown("sweeper"));
    waitForTool(game, "staff");
}

TEST(Level1, TweezersLiftOneScaleATripHoweverOftenTheyAreGrabbed)
{
    Game game;
    skipToSecondStep(game);
    useTool(game, "knife");
    const KWTool& tweezers = waitForTool(game, "tweezer");
    const Vec2 home = tweezers.getWorldCenter();
    const Vec2 toTip = pickUpTool(game, "tweezer").getWorldResponsePoint() - game.finger();
    bringToTarget(game, tweezers);
    game.release();

    int grabs = 0;
    while (!tweezers.isEnabled()) {
        game.drag(home, partOfHer(game, "scale_2").getWorldCenter() - toTip, 4);
        ASSERT_LT(++grabs, 100);
    }
    EXPECT_GT(grabs, 10);
    EXPECT_EQ(game.timesHeard("Sounds/Level1/curet.mp3"), 1);
    EXPECT_EQ(game.timesHeard("Sounds/Level1/putinplate.mp3"), 1);
    EXPECT_EQ(tweezers.getBoneRectCount(), 4u);
    EXPECT_FALSE(partOfHer(game, "scale_1").isShown());
    EXPECT_GT(game.waitFor<SidePlate>().getPosition().x, View::get().getBounds().maxX()) << "the plate is still in";
}

TEST(Level1, StitchesAreSeenUntilTheCupHasBeenRubbed)
{
    Game game;
    skipToSecondStep(game);
    clearHerLegs(game);
    for (const char* gone : {"cut", "scale_1", "scale_5", "burn", "weed"})
        EXPECT_FALSE(partOfHer(game, gone).isShown()) << gone;
    EXPECT_THAT(visibleThread(game), ElementsAre());

    const auto sew = [&] {
        sewStitch(game);
        game.wait(0.2f);
        return visibleThread(game);
    };
    EXPECT_THAT(sew(), ElementsAre(13, 14, 15, 16, 17));
    EXPECT_THAT(sew(), ElementsAre(7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17));
    EXPECT_EQ(sew().size(), 18u);

    useTool(game, "bb");
    const Vec2 hint = game.waitFor("rubHint").getWorldCenter();
    game.drag(hint, hint + Vec2{10, 0}, 2);
    game.drag({600, 700}, {500, 700}, 200);
    EXPECT_EQ(game.waitFor<SuctionCup>().getFrame(), 12) << "one rub is one squeeze";

    game.press(hint);
    game.rubUntil("the thread to go", [&] { return visibleThread(game).empty(); });
}

TEST(Level1, SkippedFirstStepEarnsNothingThoughTheSecondIsFinished)
{
    Game game;
    skipToSecondStep(game);
    playLevel1Step2(game);
    acceptFinish(game);
    game.waitFor<MapScene>();
    EXPECT_EQ(SavedGame::progress(), 0);
    EXPECT_FALSE(game.heard("Sounds/Public/leveldone.mp3"));

    enterLevel(game, 1);
    playLevel1(game);
    EXPECT_EQ(SavedGame::progress(), 1);
}

TEST(Level1, CanBeSkippedAtAnyMoment)
{
    expectCleanInterruptions(1, Interruption::Skip, playLevel1);
}

TEST(Level1, CanBeLeftAtAnyMoment)
{
    expectCleanInterruptions(1, Interruption::Leave, playLevel1);
}

} // namespace
