/*
 * Plays level 1 with a player's moves and checks its outcome and its finer rules: how much wiping,
 * sweeping, sewing and rubbing the tools take, what her figure shows afterwards, and when the
 * level ends. Most tests build their own Game, reach the step they need by playing or through
 * skipToSecondStep, and read her state through partOfHer, which looks up bones by name on the live
 * figure; the last two hand playLevel1 to a helper instead. Amounts are counted in moves,
 * distances and clock steps, so the order of moves, waits and checks is part of what is measured.
 */
#include "Levels/Level1/Level1.h"
#include "FrontEnd/MapScene.h"
#include "LevelFramework/AchievementLayer.h"
#include "LevelFramework/FinishLayer.h"
#include "LevelFramework/GuideLayer.h"
#include "Levels/Common/SidePlate.h"
#include "Levels/Common/SuctionCup.h"
#include "Levels/Level1/Level1_2.h"
#include "SavedGame.h"
#include "Sounds.h"
#include "engine/core/Time.h"
#include "engine/scene/Director.h"
#include "layers/ClipLayer.h"
#include "libs/vrk_extends/KWFireworks.h"
#include "libs/vrk_extends/KWPopups.h"
#include "moves/Level1Moves.h"
#include "moves/LevelMoves.h"
#include "moves/MapMoves.h"
#include "support/Game.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

// Waits for the level if it is not there yet. The bone must exist in her figure, as the result is
// dereferenced at once.
const Node& partOfHer(Harness& game, const std::string& bone)
{
    return *game.waitFor<Level1>().getModel()->display(bone);
}

// Gives the line numbers in ascending order, counted from 1. A line that is still fading in or out
// is left out, because only full opacity counts, so callers wait a moment after a stitch before
// they look.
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

/// Frames from now until the condition holds.
int framesUntil(Harness& game, const std::string& what, const std::function<bool()>& condition)
{
    const auto start = Clock::get().step();
    game.waitUntil(what, condition);
    return static_cast<int>(Clock::get().step() - start);
}

// The first step is skipped, not finished, which matters to a test that goes on to the end of the
// level: it earns no progress.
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
    // The finger holds the paper at some distance from the point that wipes. Adding the gap
    // between that point and the dirt to the finger's place puts the wiping point, not the finger,
    // on the dirt.
    const Vec2 onSkirt = game.finger() + partOfHer(game, "dirty_2").getWorldCenter() - paper.getWorldResponsePoint();
    const auto rub = [&](Vec2 around, int moves) {
        // Swings between 4 to the right and 4 to the left, so that each move after the first
        // travels 8 and none is a move on the spot.
        for (int move = 0; move < moves; ++move)
            game.moveFinger(around + Vec2{move % 2 ? 4.f : -4.f, 0});
    };
    // These 30 moves run 200 to the side of the dirt and must not count, or the 25 below would
    // finish the job too early.
    rub(onSkirt + Vec2{200, 0}, 30);
    rub(onSkirt, 1 + 25); // The move that arrives does not count.
    for (const char* bone : {"weed", "dirty_1", "dirty_4"})
        EXPECT_EQ(partOfHer(game, bone).getOpacity(), 5) << bone;
    EXPECT_FALSE(game.heard("Sounds/Public/alldone.mp3"));
    // The 26th wipe that counts, and the first to finish the work.
    rub(onSkirt, 1);
    EXPECT_TRUE(game.heard("Sounds/Public/alldone.mp3"));
}

TEST(Level1, ReplayingKeepsLaterLevelsOpen)
{
    Game game;
    // Finishing level 1 again must not bring the 4 down to 1.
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
    // Starts from wherever the bottle is now, since the drags before have moved it, and goes there
    // in 10 moves.
    const auto drag = [&](Vec2 by) { game.drag(bottle.getWorldCenter(), bottle.getWorldCenter() + by, 10); };

    // Of these four drags, the first misses the bottle and the second goes up, so neither counts.
    // The third counts its 150 down but not its 50 sideways, and the fourth adds 140, which makes
    // 290. The lower edge of the cut follows at three times that distance, 870.
    game.drag({60, 700}, {60, 300});
    drag({0, 100});
    drag({50, -150});
    drag({0, -140});
    EXPECT_LT((bottleStart - Vec2{0, 290} - bottle.getPosition()).length(), 0.1f);
    EXPECT_NEAR(borderStart - window.getCut().minY(), 3 * 290, 0.1f);

    // At 290 the sweep is not finished, and waiting must not finish it either.
    const int zings = game.timesHeard(sounds::kMagic);
    game.wait(4);
    EXPECT_EQ(game.timesHeard(sounds::kMagic), zings);

    // Brings the sum to 301, which is enough: the end of the sweep lies above 290 and no higher
    // than 301.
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
    // Taken before the tweezers are picked up, as this is where the later grabs have to reach for
    // them.
    const Vec2 home = tweezers.getWorldCenter();
    const Vec2 toTip = pickUpTool(game, "tweezer").getWorldResponsePoint() - game.finger();
    bringToTarget(game, tweezers);
    game.release();

    int grabs = 0;
    // The tweezers are disabled for as long as they carry the scale. Each drag would bring their
    // tip to the next scale if they could be grabbed; the limit ends the test if they never come
    // back.
    while (!tweezers.isEnabled()) {
        game.drag(home, partOfHer(game, "scale_2").getWorldCenter() - toTip, 4);
        ASSERT_LT(++grabs, 100);
    }
    // Shows that the trip was long enough for the grabs to have put it to the test.
    EXPECT_GT(grabs, 10);
    EXPECT_EQ(game.timesHeard("Sounds/Level1/curet.mp3"), 1);
    EXPECT_EQ(game.timesHeard("Sounds/Level1/putinplate.mp3"), 1);
    // One target fewer than the five scales.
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
    // The first stitch shows five lines, the second adds 7 to 12, and the third brings the
    // remaining seven, 18 in all.
    EXPECT_THAT(sew(), ElementsAre(13, 14, 15, 16, 17));
    EXPECT_THAT(sew(), ElementsAre(7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17));
    EXPECT_EQ(sew().size(), 18u);

    useTool(game, "bb");
    const Vec2 hint = game.waitFor("rubHint").getWorldCenter();
    // One short rub, and then a long drag that must not count as another: the cup still stands at
    // frame 12 after it.
    game.drag(hint, hint + Vec2{10, 0}, 2);
    game.drag({600, 700}, {500, 700}, 200);
    EXPECT_EQ(game.waitFor<SuctionCup>().getFrame(), 12) << "one rub is one squeeze";

    game.press(hint);
    game.rubUntil("the thread to go", [&] { return visibleThread(game).empty(); });
}

TEST(Level1, TheTweezersAndTheWandEachEndWithAMovementOfHerLeg)
{
    Game game;
    skipToSecondStep(game);
    const Armature& leg = *game.waitFor<Level1>().getModel();
    // The knife comes first, then the tweezers once for each of the five scales; only then is the
    // wand ready.
    useTool(game, "knife");
    for (int scale = 1; scale <= 5; ++scale)
        useTool(game, "tweezer");
    waitForTool(game, "staff");
    EXPECT_EQ(leg.getMovement(), "scalpel_3");
    EXPECT_FALSE(leg.isPlaying());
    // The movement is set but held at its first frame, with the part of the same name hidden.
    EXPECT_EQ(leg.getFrame(), 0);
    EXPECT_FALSE(partOfHer(game, "scalpel_3").isShown());

    useTool(game, "staff");
    waitForTool(game, "stitches");
    EXPECT_EQ(leg.getMovement(), "l2_stitches0_1");
    for (const char* hidden : {"line_1", "line_18", "skin", "l2_stitches0_1", "scale_3", "weed", "dirty_4"})
        EXPECT_FALSE(partOfHer(game, hidden).isVisible()) << hidden;
    game.waitUntil("her leg to come to rest", [&] { return !leg.isPlaying(); });
    EXPECT_FALSE(game.waitFor<CustomLevelLayer>().isToolDone(3, true)) << "the knife's end came again";
}

TEST(Level1, TheSuctionCupStaysWhereItPoppedOffAndTakesNoMoreRubs)
{
    Game game;
    skipToSecondStep(game);
    clearHerLegs(game);
    for (int stitch = 1; stitch <= 3; ++stitch)
        sewStitch(game);
    useTool(game, "bb");
    const Vec2 hint = game.waitFor("rubHint").getWorldCenter();
    game.press(hint);
    game.rubUntil("the cup to pop off", [&] { return !game.shown("rubHint"); });

    const auto& cup = game.waitFor<SuctionCup>();
    // Noted before the extra rubs, so that any squeeze they caused would show as a different
    // frame.
    const int lastFrame = cup.getFrame();
    EXPECT_EQ(cup.getMovement(), "bb_3");
    EXPECT_FALSE(cup.isPlaying());
    const int rubs = game.timesHeard(sounds::kRub);
    // The condition counts its own calls: it is false eight times and true at the ninth, which
    // ends the rubbing.
    game.rubUntil("a few more rubs", [n = 0]() mutable { return ++n > 8; });
    game.release();
    EXPECT_EQ(game.timesHeard(sounds::kRub), rubs);
    EXPECT_EQ(cup.getFrame(), lastFrame);

    // The step ends with its finish popup's OK, or after the closing words when it is the level's last.
    const bool endsTheLevel = game.waitFor<Level1_2>().isLastScene();
    acceptFinish(game);
    if (endsTheLevel) {
        game.waitFor<GuideLayer>();
        game.waitForNo<GuideLayer>();
    }
    EXPECT_TRUE(game.shown<SuctionCup>());
    EXPECT_EQ(cup.getFrame(), lastFrame);

    // It sits on her shin in the magnifying glass, and goes with the glass.
    const Node& lens = partOfHer(game, "lens");
    // Measured before the view changes. Within 0.2 seconds the cup has to shrink below four fifths
    // of this width while its centre stays inside the lens.
    const float width = cup.getWorldBox().size.width;
    game.wait(0.2f);
    EXPECT_LT(cup.getWorldBox().size.width, width * 0.8f);
    EXPECT_TRUE(lens.getWorldBox().contains(cup.getWorldCenter()));
    game.waitUntil("the glass to go", [&] { return !game.waitFor<Level1>().getModel()->isPlaying(); });
    EXPECT_FALSE(cup.isShown());
}

TEST(Level1, ItsLastStepKeepsItsButtonsInViewUntilTheMapAndEndsByTheClock)
{
    Game game;
    game.start("level1");
    playLevel1Steps(game);
    const auto buttonsInView = [&] {
        return game.shown("btn_map") && game.shown("btn_skip") && game.shown("icon_achievement");
    };

    acceptFinish(game);
    EXPECT_FALSE(game.shown<FinishLayer>());
    EXPECT_TRUE(buttonsInView());
    // The clock makes 60 steps a second, so 4.5 seconds are 270 steps, give or take 2.
    EXPECT_NEAR(framesUntil(game, "the guide to end", [&] { return !game.shown<GuideLayer>(); }), 4.5 * 60, 2);
    EXPECT_TRUE(buttonsInView());
    EXPECT_FALSE(game.heard("Sounds/Public/leveldone.mp3"));

    // Half a second after the guide has gone, to the step.
    EXPECT_EQ(framesUntil(game, "the fireworks", [&] { return game.shown<namespaceKW::KWFireworks>(); }), 30);
    EXPECT_TRUE(game.heard("Sounds/Public/leveldone.mp3"));
    EXPECT_TRUE(game.heard("Sounds/Public/levelup.mp3")) << "the fanfare goes with the fireworks";
    const auto fireworksAt = Clock::get().step();
    EXPECT_TRUE(buttonsInView());
    // The buttons are still in view during the fireworks, but tapping them must open nothing.
    game.tap("btn_map");
    game.tap("icon_achievement");
    EXPECT_FALSE(game.shown<namespaceKW::KWPopups>() || game.shown<AchievementLayer>());

    bool inViewToTheEnd = true;
    game.waitUntil("the fade to the map", [&] {
        if (Director::get().isFading())
            return true;
        // Looked at in each step before the fade; the step in which the fade begins has already
        // returned above and is not judged.
        inViewToTheEnd &= buttonsInView();
        return false;
    });
    EXPECT_EQ(Clock::get().step() - fireworksAt, 2 * 60);
    EXPECT_TRUE(inViewToTheEnd);
    game.waitFor<MapScene>();
}

TEST(Level1, SkippedFirstStepEarnsNothingThoughTheOthersAreFinished)
{
    Game game;
    skipToSecondStep(game);
    // Goes on from the second step, as the first has been skipped.
    playLevel1Steps(game, 1);
    acceptFinish(game);
    game.waitFor<MapScene>();
    EXPECT_EQ(SavedGame::progress(), 0);
    EXPECT_FALSE(game.heard("Sounds/Public/leveldone.mp3"));

    // The skip leaves no trace: played in full from the map, the level counts.
    enterLevel(game, 1);
    playLevel1(game);
    EXPECT_EQ(SavedGame::progress(), 1);
}

// This test and the next differ only in the way the level is interrupted.
TEST(Level1, CanBeSkippedAtAnyMoment)
{
    expectCleanInterruptions(1, Interruption::Skip, playLevel1);
}

TEST(Level1, CanBeLeftAtAnyMoment)
{
    expectCleanInterruptions(1, Interruption::Leave, playLevel1);
}

} // namespace
