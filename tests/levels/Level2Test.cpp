/*
 * Plays the second level in a simulated game and checks stored progress, sounds and what can be
 * seen on the patient's face. One test comes from the map at each window shape, while the fixture
 * starts the level directly and drives it through shared helpers that take the game as their
 * argument. Its tests first bring the level to the tool or step they are about, then compare
 * bones, tools and sprites before and after a touch or a wait. The last two hand the whole
 * playthrough to a helper that breaks it off.
 */
#include "Levels/Level2/Level2.h"
#include "FrontEnd/MapScene.h"
#include "LevelFramework/FinishLayer.h"
#include "SavedGame.h"
#include "moves/ItemPickerMoves.h"
#include "moves/Level2Moves.h"
#include "moves/LevelMoves.h"
#include "moves/MapMoves.h"
#include "support/Game.h"

using namespace engine;

namespace {

constexpr auto kFireworksSound = "Sounds/Public/leveldone.mp3";

using FaceSurgeryAtEveryShape = AtEveryShape;
// The suite is named after the alias, so other files can instantiate the same base class without a
// clash. The empty prefix keeps the test names short.
INSTANTIATE_TEST_SUITE_P(, FaceSurgeryAtEveryShape, everyShape(), shapeName);

TEST_P(FaceSurgeryAtEveryShape, IsPlayedFromTheMapAndBack)
{
    Game game({.window = GetParam()});
    // Progress stands at 1 before the play, so the 2 checked at the end has to come from playing.
    SavedGame::recordFinishedLevel(1);
    game.start("map");
    enterLevel(game, 2);
    EXPECT_EQ(game.music(), "Sounds/Public/bgm_ingame1.mp3");
    playLevel2(game);

    EXPECT_EQ(SavedGame::progress(), 2);
    EXPECT_EQ(game.timesHeard(kFireworksSound), 1);
}

// The fixture is itself the game, which is why helpers get *this. The level starts with its guide
// still open, and the guide has to be passed before a tool can be used.
class FaceSurgery : public testing::Test, public Game {
protected:
    FaceSurgery() { start("level2"); }

    Node& mark(const std::string& bone) { return *shown<Level2>()->getModel()->display(bone); }
    // A mark can vanish by being hidden or by fading to opacity 0, so both are checked. One that
    // is still fading counts as seen.
    bool isSeen(const std::string& bone) { return mark(bone).isVisible() && mark(bone).getOpacity() > 0; }

    /// Plays the first step until it is that tool's turn.
    void playUpTo(const std::string& tool)
    {
        passGuide(*this, "level2-guide");
        // The order of the list is the order of play. For "needle" the tweezer and the laser are
        // used up; "paper" is not listed, so all three are.
        for (const char* earlier : {"tweezer", "laser", "needle"}) {
            if (earlier == tool)
                return;
            // The last target is left to the call after the loop, so that the loop never waits for
            // a tool that has none left. With two targets, one goes here and one below.
            while (waitForTool(*this, earlier).getBoneRectCount() > 1)
                useTool(*this, earlier);
            useTool(*this, earlier);
        }
    }

    void skipToSecondStep()
    {
        passGuide(*this, "level2-guide");
        skipStep(*this);
    }
};

TEST_F(FaceSurgery, ReplayingItNeverLowersTheProgress)
{
    SavedGame::recordFinishedLevel(5);
    playLevel2(*this);
    EXPECT_EQ(SavedGame::progress(), 5);
}

TEST_F(FaceSurgery, TheFiveToolsClearEveryMark)
{
    clearFace(*this);
    waitFor<FinishLayer>();
    // Only the first pair is spelled out, since it fixes the element type for the others. The
    // counts are the highest bone numbers, as numbering starts at 1.
    for (const auto& [kind, count] :
         {std::pair{"scale", 2}, {"red_dot", 5}, {"black_pimple", 2}, {"moveface", 2}, {"red_pimple", 3}}) {
        for (int number = 1; number <= count; ++number)
            EXPECT_FALSE(isSeen(numberedBone(kind, number))) << kind << number;
    }
    // The wrinkle outlasts the first step; it goes after the mask.
    EXPECT_TRUE(isSeen("wrinkle"));
    EXPECT_FALSE(isSeen("light_1"));
}

TEST_F(FaceSurgery, TheNeedleReachesTwentyPointsBeyondItsSpot)
{
    playUpTo("needle");
    const KWTool& needle = pickUpTool(*this, "needle");
    const Vec2 edge = targetBoxOf(mark("black_pimple_2")).at(anchor::kBottom);
    // The tool hides once it has reached its target. At 22 points below the box it must not have,
    // at 18 it must, so the limit lies between them.
    bringTipTo(*this, needle, edge - Vec2{0, 22});
    EXPECT_TRUE(needle.isVisible());
    bringTipTo(*this, needle, edge - Vec2{0, 18});
    EXPECT_FALSE(needle.isVisible());
    release();

    wait(0.25f);
    EXPECT_TRUE(needle.isVisible());
    EXPECT_TRUE(isSeen("black_pimple_2")) << "the needle is back before the spot has faded";
}

TEST_F(FaceSurgery, ASmudgeTakes85WipesAndTheArrowsStayUntilThePaperIsDone)
{
    playUpTo("paper");
    const auto arrows = [this] { return std::ranges::count(allShown<Sprite>(), "arrow.png", &Sprite::getPictureName); };
    const KWTool& paper = pickUpTool(*this, "paper");
    EXPECT_EQ(arrows(), 2);
    bringToTarget(*this, paper);
    // The way to the smudge may already have wiped it. Each wipe takes 3 off the opacity, so 249
    // left of 255 means 2 wipes, and the loop adds the other 83.
    const int wipesOnTheWay = (kOpaque - mark("moveface_1").getOpacity()) / 3;
    for (int wipes = wipesOnTheWay; wipes < 85; ++wipes) {
        ASSERT_EQ(paper.getBoneRectCount(), 2u) << wipes;
        // The finger swings by 4 points, so every step is a real move and yet stays on the smudge.
        moveFinger(finger() + Vec2{wipes % 2 ? 4.f : -4.f, 0});
    }
    EXPECT_EQ(paper.getBoneRectCount(), 1u);
    release();
    stage("level2-paper-wiped");
    EXPECT_EQ(arrows(), 2) << "the arrows went with the first smudge";

    // The arrows are matched to the remaining smudges when the paper is picked up, not when a
    // smudge goes.
    pickUpTool(*this, "paper");
    EXPECT_EQ(arrows(), 1) << "one arrow for each smudge that is left";
    bringToTarget(*this, paper);
    rubUntil("the last smudge to go", [&] { return paper.getBoneRectCount() == 0; });
    release();
    EXPECT_EQ(arrows(), 0);
}

TEST_F(FaceSurgery, TheProbesWavesSpreadFromTheLightThatItIsOn)
{
    skipToSecondStep();
    for (int left = Level2::kLightCount; left > 0; --left) {
        // Copied, because using the tool takes an entry out of the targets and the old set is
        // needed for the comparison.
        const auto before = waitForTool(*this, "ultrasonic").getTargetRects();
        useTool(*this, "ultrasonic");
        step();
        const auto armatures = allShown<Armature>();
        const Armature* waves = *std::ranges::find(armatures, "light", &Armature::getArmatureName);
        const Vec2 middle = waves->display("wave_0")->getWorldCenter();

        const auto& after = waitForTool(*this, "ultrasonic").getTargetRects();
        // Both sides must agree for each earlier target: it is gone exactly if the waves are
        // centred within 2 points of it. This catches waves on the wrong light as well as the
        // wrong light being removed.
        for (const auto& [name, rect] : before)
            EXPECT_EQ((middle - rect.center()).length() < 2, !after.contains(name)) << name;
    }
}

TEST_F(FaceSurgery, TheLightsStayLitUntilTheLastAndThenMakeWayForTheMask)
{
    skipToSecondStep();
    lightFace(*this);
    for (int number = 1; number <= Level2::kLightCount; ++number)
        EXPECT_EQ(mark(numberedBone("light", number)).getOpacity(), kOpaque);

    // The mask must still be locked after 2.4 seconds and free after 2.7, by which time the lights
    // are out.
    wait(2.4f);
    EXPECT_FALSE(shown<KWTool>("mask")->isEnabled());
    wait(0.3f);
    EXPECT_TRUE(shown<KWTool>("mask")->isEnabled());
    for (int number = 1; number <= Level2::kLightCount; ++number)
        EXPECT_FALSE(isSeen(numberedBone("light", number)));
}

TEST_F(FaceSurgery, TheChosenMaskSmoothsHerFaceButASkippedFirstStepEarnsNothing)
{
    skipToSecondStep();
    // Skipping has to clear the marks as playing does. The highest number of each kind stands for
    // the rest.
    for (const char* bone : {"blot", "scale_2", "red_dot_5", "black_pimple_2", "moveface_2", "red_pimple_3"})
        EXPECT_FALSE(isSeen(bone)) << bone;

    lightFace(*this);
    pickItem(*this, "mask", 10, "level2-picker");
    EXPECT_EQ(waitFor<Sprite>("wornMask").getPictureName(), "Levels/Level2/mask_10.png");
    EXPECT_TRUE(isSeen("wrinkle"));
    waitForNo("wornMask");
    EXPECT_FALSE(isSeen("wrinkle"));

    acceptFinish(*this);
    waitFor<MapScene>();
    // The fixture stored no progress, so 0 shows that finishing the second step alone records
    // nothing.
    EXPECT_EQ(SavedGame::progress(), 0);
    EXPECT_FALSE(heard(kFireworksSound));
}

TEST(FaceSurgeryInterrupted, BySkipping)
{
    expectCleanInterruptions(2, Interruption::Skip, playLevel2);
}

TEST(FaceSurgeryInterrupted, ByLeaving)
{
    expectCleanInterruptions(2, Interruption::Leave, playLevel2);
}

} // namespace
