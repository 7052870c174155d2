/*
 * Plays the third level, whose five steps each have a tool table, and pins down how many finger
 * moves, seconds and points its touches need. Most tests use the fixture to skip to one step, play
 * it with the shared moves and then read opacities, animations and sounds. Sounds serve as
 * evidence twice over: a count shows that something happened once, and the list of looping sounds
 * shows that nothing goes on after a step is left. The final tests remove a tool table or break
 * the playthrough off.
 */
#include "Levels/Level3/Level3.h"
#include "FrontEnd/MapScene.h"
#include "LevelFramework/FinishLayer.h"
#include "Levels/Level3/Level3_4_FindBlood.h"
#include "Levels/Level3/Level3_Prescriptives.h"
#include "SavedGame.h"
#include "engine/core/Format.h"
#include "engine/render/Renderer.h"
#include "engine/text/Label.h"
#include "moves/Level3Moves.h"
#include "moves/LevelMoves.h"
#include "moves/MapMoves.h"
#include "services/AdsManager.h"
#include "support/Game.h"
#include "support/Pictures.h"

using namespace engine;

namespace {

constexpr auto kBeeping = "Sounds/Level2/thermometer.mp3";
constexpr auto kSquirt = "Sounds/Level1/Blood Squirt.mp3";
constexpr auto kDrinking = "Sounds/Level2/drinking2.mp3";
constexpr auto kRub = "Sounds/Level2/swab.mp3";
constexpr auto kFireworks = "Sounds/Public/leveldone.mp3";

using BloodTestAtEveryShape = AtEveryShape;
INSTANTIATE_TEST_SUITE_P(, BloodTestAtEveryShape, everyShape(), shapeName);

TEST_P(BloodTestAtEveryShape, IsPlayedFromTheMapAndBack)
{
    Game game({.window = GetParam()});
    SavedGame::recordFinishedLevel(2);
    game.start("map");
    enterLevel(game, 3);
    EXPECT_EQ(game.music(), "Sounds/Public/bgm_ingame2.mp3");
    playLevel3(game);

    EXPECT_EQ(SavedGame::progress(), 3);
    // A count of exactly 1 also catches a sound that is started twice.
    for (const char* sound : {"Sounds/Level1/heart.mp3", "Sounds/Public/hurt.mp3", kDrinking, kFireworks})
        EXPECT_EQ(game.timesHeard(sound), 1) << sound;
}

// Starts without the map and with no progress stored. Tests that skip a step cannot expect a
// reward, as OneSkippedStepCostsTheReward shows.
class BloodTest : public testing::Test, public Game {
protected:
    BloodTest() { start("level3"); }

    /// Skips the steps before that one, counted from 1.
    void skipTo(int number)
    {
        passGuide(*this, "level3-guide");
        // skipTo(1) only passes the guide, and skipTo(5) skips four steps.
        for (int skipped = 1; skipped < number; ++skipped)
            skipStep(*this);
    }

    void waitForFinishButtons()
    {
        // The popup is on the stage before its buttons answer, so waiting for the layer alone
        // would let a tap come too early. The first call guards the second against null.
        waitUntil("the finish popup's buttons",
                  [&] { return shown<FinishLayer>() && shown<FinishLayer>()->uiRoot->isEnabled(); });
    }

    // Waits for the level, but takes the bone for granted: the name must belong to one with a
    // display.
    Node& onPatient(const char* bone) { return *waitFor<Level3>().modelArmature->display(bone); }

    /// Moves the finger to and fro where it is.
    void rub(int moves)
    {
        // Moves are relative to where the finger is now: 4 points right, then 4 back, so it never
        // strays more than 4 points from its start.
        for (int move = 0; move < moves; ++move)
            moveFinger(finger() + Vec2{(strokes++ % 2) ? -4.f : 4.f, 0});
    }

    /// Puts the tip of the tool on the point with one move, which is the one that enters a target.
    const KWTool& jumpTo(const std::string& name, Vec2 point)
    {
        const KWTool& tool = pickUpTool(*this, name);
        wait(0.4f);
        // Shifts the finger by the distance from tip to point. With the finger at (100, 100), the
        // tip at (100, 150) and the point at (300, 400), it goes to (300, 350). The tip is read
        // only after the wait, when the tool has had time to reach the hand.
        moveFinger(finger() + point - tool.getWorldResponsePoint());
        return tool;
    }

    // Kept across calls of rub, so that rub(63) followed by rub(1) swings back instead of walking
    // on in one direction.
    int strokes = 0;
};

TEST_F(BloodTest, ReplayingItNeverLowersTheProgress)
{
    SavedGame::recordFinishedLevel(6);
    playLevel3(*this);
    EXPECT_EQ(SavedGame::progress(), 6);
}

TEST_F(BloodTest, OneSkippedStepCostsTheReward)
{
    skipTo(5);
    // The skipped steps must leave the patient treated, even though they earn nothing.
    for (const char* ailment : {"wound_2", "fever", "flush"})
        EXPECT_FALSE(onPatient(ailment).isShown()) << ailment;
    giveMedicine(*this);
    acceptFinish(*this);
    passGuide(*this, "level3-praise");
    waitFor<MapScene>();
    EXPECT_EQ(SavedGame::progress(), 0);
    EXPECT_FALSE(heard(kFireworks));
}

TEST_F(BloodTest, WoundsHealInAnyOrderAfter64MovesEach)
{
    skipTo(1);
    tapTool(*this, "vial");
    // Closing the cabinet without taking anything must not unlock the tweezers, and soakCotton has
    // to work afterwards.
    tap("closeCabinet");
    EXPECT_FALSE(shown<Level3_Prescriptives>());
    EXPECT_FALSE(waitFor<KWTool>("tweezers").isEnabled());
    soakCotton(*this);

    // Begins with a wound other than the first to show that the order is free. The arriving move
    // is not counted, so the 64 moves start with rub.
    const KWTool& cotton = jumpTo("tweezers_cotton", onPatient("wound_5_3").getWorldCenter());
    rub(63);
    EXPECT_EQ(cotton.getBoneRectCount(), 3);
    rub(1);
    EXPECT_EQ(cotton.getBoneRectCount(), 2);
    wait(3);
    release();
    // The two bones fade together as one target, while a wound that was not rubbed keeps its full
    // opacity.
    EXPECT_EQ(onPatient("wound_3").getOpacity(), 0);
    EXPECT_EQ(onPatient("wound_5_3").getOpacity(), 0);
    EXPECT_EQ(onPatient("wound_1").getOpacity(), kOpaque);
    screenshot();
    EXPECT_LE(Renderer::get().getDrawCalls(), 50);

    // Two targets are left, and one rub with the tool deals with each.
    rubWithTool(*this, "tweezers_cotton");
    rubWithTool(*this, "tweezers_cotton");
    waitFor<FinishLayer>();
    EXPECT_TRUE(waitFor<Level3>().isToolDone(2, true));
}

TEST_F(BloodTest, TheThermometerReadsForThreeSecondsAndTheFeverTakes128Moves)
{
    skipTo(2);
    useTool(*this, "weatherglass");
    const Label& reading = waitFor<Label>("temperature");
    // The first text is fixed. After that the reading may swing between 97.5 and 98.5; the extra
    // 0.001 allows for decimals that binary numbers cannot hold exactly.
    EXPECT_EQ(reading.getText(), "96.8");
    for (int tenth = 0; tenth < 29; ++tenth) {
        wait(0.1f);
        EXPECT_NEAR(std::stod(reading.getText()), 98, 0.501);
    }
    // 29 waits of 0.1 make 2.9 seconds, when it must still beep. Another 0.15 passes the three
    // seconds, and label and loop must be gone.
    EXPECT_EQ(loopingSounds(), std::vector<std::string>{kBeeping});
    wait(0.15f);
    EXPECT_FALSE(shown("temperature"));
    EXPECT_TRUE(loopingSounds().empty());

    const KWTool& icebag = jumpTo("icebag", onPatient("fever").getWorldCenter());
    rub(127);
    EXPECT_TRUE(icebag.isEnabled());
    rub(1);
    EXPECT_FALSE(icebag.isEnabled());
    release();

    // The circle shows where to put the tool, but only while it is held. Letting go elsewhere does
    // not use the tool up, so it can be used properly below.
    pickUpTool(*this, "echometer");
    EXPECT_TRUE(onPatient("Circle").isShown());
    release();
    EXPECT_FALSE(onPatient("Circle").isShown());

    useTool(*this, "echometer");
    EXPECT_TRUE(waitFor<Armature>("heartbeat").isPaused());
}

TEST_F(BloodTest, LeavingDuringTheReadingStopsTheThermometer)
{
    skipTo(2);
    useTool(*this, "weatherglass");
    leaveForMap(*this);
    // Proves that the beeping had begun; otherwise the empty list of loops would say nothing about
    // leaving.
    EXPECT_TRUE(heard(kBeeping));
    EXPECT_TRUE(loopingSounds().empty());
}

TEST_F(BloodTest, SkippingDuringTheReadingStopsTheThermometer)
{
    skipTo(2);
    useTool(*this, "weatherglass");
    tap("btn_skip");
    tap("btn_yes");
    waitForFinishButtons();
    // The reading goes on behind the popup and stops only when the player confirms. The test ends
    // here if nothing loops, since the last check would then pass for no reason.
    ASSERT_FALSE(loopingSounds().empty());
    tap("btn_ok");
    EXPECT_TRUE(loopingSounds().empty());
}

TEST_F(BloodTest, TheVeinShowsAfter64MovesOnceTheTourniquetIsFast)
{
    skipTo(3);
    const Node& vein = waitFor("vein");
    // Rubbing before the tourniquet is fastened must leave the vein invisible.
    press(vein.getWorldCenter());
    rub(10);
    release();
    EXPECT_EQ(vein.getOpacity(), 0);

    fastenTourniquet(*this);
    // A tap on the tape once it is fast must not fasten it again, so the sound stays at one.
    tap("tape");
    EXPECT_EQ(timesHeard("Sounds/Level2/plastic_fasten.mp3"), 1);
    press(vein.getWorldCenter());
    // The hint stays through the 63rd move and goes with the 64th.
    rub(63);
    EXPECT_TRUE(shown("rubHint"));
    rub(1);
    EXPECT_FALSE(shown("rubHint"));
    release();
    waitForTool(*this, "alcoholBottle");
}

TEST_F(BloodTest, ASkippedStepNoLongerAnswersTouches)
{
    skipTo(3);
    fastenTourniquet(*this);
    skipStep(*this);
    // A skipped step leaves the picture that playing it would have left: no loose tape, and vein
    // and alcohol patch in full.
    EXPECT_FALSE(shown("tape"));
    EXPECT_EQ(waitFor("vein").getOpacity(), kOpaque);
    EXPECT_EQ(waitFor("alcoholPatch").getOpacity(), kOpaque);
    const int frameBefore = waitFor<Armature>("closeUp").getFrame();
    // The frame number has to rise within ten steps, which shows that the close-up is still
    // animated after the skip.
    step(10);
    EXPECT_GT(waitFor<Armature>("closeUp").getFrame(), frameBefore);
    press(waitFor("vein").getWorldCenter());
    rub(10);
    release();
    EXPECT_FALSE(heard(kRub));

    dipStraw(*this);
    // Read before the skip, so that the tap goes to where the bulb was while it still answered.
    const Vec2 bulb = waitFor<Armature>("shelf").display("straw_1")->getWorldCenter();
    skipStep(*this);
    tap(bulb);
    EXPECT_FALSE(heard(kSquirt));
}

TEST_F(BloodTest, ThePlasterCoversTheVeinAndTheStrawTakesOneSqueezeAtATime)
{
    skipTo(4);
    dipStraw(*this);
    const auto& plaster = waitFor<Sprite>("plaster");
    EXPECT_EQ(plaster.getPictureName(), "Levels/Level3/woundplast_U2_2.png");
    EXPECT_TRUE(isNear(plaster.getWorldCenter(), waitFor("vein").getWorldCenter()));

    const auto& shelf = waitFor<Armature>("shelf");
    const Vec2 bulb = shelf.display("straw_1")->getWorldCenter();
    // This point is on the shelf but not on the bulb, so it must not squeeze.
    tap(shelf.getPosition());
    EXPECT_FALSE(heard(kSquirt));
    for (int squeezes = 1; squeezes <= 3; ++squeezes) {
        EXPECT_EQ(shelf.getMovement(), "Draw_blood");
        tap(bulb);
        // The second tap comes while the first squeeze is running and must be lost. Six taps in
        // three rounds therefore give three squirts.
        tap(bulb);
        wait(3);
        EXPECT_EQ(timesHeard(kSquirt), squeezes);
    }
    EXPECT_EQ(shelf.getMovement(), "Extruding");
    EXPECT_FALSE(waitFor<KWTool>("glass").isEnabled());
}

TEST_F(BloodTest, TheMicroscopeIsSteeredByItsJoystickAndSwallowsOtherTouches)
{
    AdsManager* ads = AdsManager::getInstance();
    // Shown beforehand, so that the test can see the microscope hide the banner and bring it back.
    ads->showAds(ADS_TYPE_BANNER);
    skipTo(4);
    prepareSlide(*this);
    waitFor<Level3_4_FindBlood>();
    EXPECT_FALSE(ads->isShowing(ADS_TYPE_BANNER));
    for (const char* button : {"btn_map", "icon_achievement", "btn_skip"}) {
        tap(waitFor(button).getWorldCenter() + Vec2{0, 40}); // Above the joystick.
        EXPECT_FALSE(shown<namespaceKW::CoverLayer>()) << button;
    }

    const Node& lens = waitFor("lens");
    press(waitFor<namespaceKW::KWJoystick>().getWorldCenter() + Vec2{60, 0});
    const Vec2 start = lens.getWorldCenter();
    step(10);
    // Ten steps at full push to the right move the lens 30 points, 3 a step, and not up or down.
    EXPECT_TRUE(isNear(lens.getWorldCenter(), start + Vec2{30, 0}));
    release();
    const Vec2 stop = lens.getWorldCenter();
    step(10);
    // Compared exactly, because after release the lens may not drift at all.
    EXPECT_EQ(lens.getWorldCenter(), stop);

    const Image view = screenshot();
    // The view is lit only inside the lens. The colours are read from a screenshot, since the
    // cells are on the stage even where darkness covers them.
    EXPECT_FALSE(looksLike(colorAt(view, lens.getWorldCenter()), kBlack));
    for (const char* cell : {"blood_1", "blood_2", "blood_3"})
        EXPECT_TRUE(looksLike(colorAt(view, waitFor(cell).getWorldCenter()), kBlack))
            << cell << " is seen outside the lens";

    for (std::size_t found = 0; const char* cell : {"blood_1", "blood_2", "blood_3"}) {
        // Checked before each search, so the way back must not open after one or two cells.
        EXPECT_FALSE(shown("btn_back"));
        findCell(*this, cell);
        EXPECT_FALSE(looksLike(colorAt(screenshot(), waitFor(cell).getWorldCenter()), kBlack));
        EXPECT_EQ(allShown("foundCell").size(), ++found);
    }
    EXPECT_EQ(timesHeard("Levels/VoiceOver/find1.mp3"), 2);
    EXPECT_EQ(timesHeard("Levels/VoiceOver/find2.mp3"), 1);

    // The position is kept because the first tap may take the button away. The second tap at the
    // same place must do no harm.
    const Vec2 back = waitFor("btn_back").getWorldCenter();
    tap(back);
    tap(back);
    waitFor<FinishLayer>();
    EXPECT_FALSE(shown<Level3_4_FindBlood>());
    EXPECT_TRUE(ads->isShowing(ADS_TYPE_BANNER));
}

TEST_F(BloodTest, TheMicroscopeWaitsUntilNoPopupIsOpenOrOnItsWay)
{
    skipTo(4);
    prepareSlide(*this);
    // The popup is opened before the microscope has come. It must hold back through this popup and
    // the finish popup that follows, and come once that one is closed.
    tap("btn_skip");
    wait(2);
    EXPECT_FALSE(shown<Level3_4_FindBlood>());
    tap("btn_yes");
    waitForFinishButtons();
    EXPECT_FALSE(shown<Level3_4_FindBlood>());
    tap("btn_close");
    waitFor<Level3_4_FindBlood>();
}

TEST_F(BloodTest, TheBottlePoursFromBesideTheSpoonAndTheSpoonWaitsForIt)
{
    skipTo(5);
    tapTool(*this, "drug");
    const KWTool& spoon = waitFor<KWTool>("spoon");
    const Rect bowl = targetBoxOf(spoon);
    // At 52 points above the bowl's box nothing pours yet. The next move goes down to 48, and that
    // pours.
    jumpTo("drug_u", {bowl.midX(), bowl.maxY() + 52});
    EXPECT_TRUE(spoon.isShown());
    moveFinger(finger() + Vec2{0, -4});
    release();
    // While the bottle pours, the spoon is neither shown nor enabled, so it cannot be taken before
    // it is full.
    EXPECT_FALSE(spoon.isShown());
    EXPECT_FALSE(spoon.isEnabled());

    useTool(*this, "spoon");
    // The drinking sound must start between 0.6 and 0.85 seconds after the spoon is used.
    wait(0.6f);
    EXPECT_FALSE(heard(kDrinking));
    wait(0.25f);
    EXPECT_TRUE(heard(kDrinking));
}

TEST(BloodTestWithoutAToolTable, CanStillBeSkippedToTheEnd)
{
    // Each round starts a new game with a different one of the five tables missing, so no step may
    // depend on its table to be skipped.
    for (int broken = 1; broken <= 5; ++broken) {
        Game game;
        game.loseResource(format("Levels/Level3/level1_%d_tools.csv", broken));
        game.start("level3");
        game.wait(6); // Until the guide has gone.
        skipEveryStep(game);
        game.waitFor<MapScene>();
        // Reaching the map is not enough; the missing table must also have been reported.
        EXPECT_FALSE(game.takeErrors().empty()) << broken;
    }
}

TEST(BloodTestBrokenOff, BySkippingStoresNothing)
{
    expectCleanInterruptions(3, Interruption::Skip, playLevel3);
}

TEST(BloodTestBrokenOff, ByLeavingStoresNothing)
{
    expectCleanInterruptions(3, Interruption::Leave, playLevel3);
}

} // namespace
