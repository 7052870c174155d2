/*
 * Plays the fourth level, from cleaning the arm through shaking the medicine and the syringe to
 * the plaster, and checks that each treatment counts only in its turn. The fixture reads the tool
 * list, the patient's animation and the patch on the arm. The shake detector is tested alone with
 * hand-made samples and then through several plays, because its last sample and the second of its
 * last shake outlive a level. Those tests set the clock themselves, so the second in which a
 * sample arrives is known.
 */
#include "LevelFramework/CustomLevelLayer.h"
#include "Levels/Level4/ShakeDetector.h"
#include "SavedGame.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Input.h"
#include "libs/vrk_extends/KWArmature.h"
#include "moves/ItemPickerMoves.h"
#include "moves/Level4Moves.h"
#include "moves/LevelMoves.h"
#include "moves/MapMoves.h"
#include "support/Game.h"

using namespace engine;
using namespaceKW::KWArmature;

namespace {

constexpr auto kSquirt = "Sounds/Level1/Blood Squirt.mp3";
constexpr auto kShakeHint = "title_shake.png";

using InjectionAtEveryShape = AtEveryShape;
INSTANTIATE_TEST_SUITE_P(, InjectionAtEveryShape, everyShape(), shapeName);

TEST_P(InjectionAtEveryShape, IsPlayedFromTheMapAndBack)
{
    Game game({.window = GetParam()});
    SavedGame::recordFinishedLevel(3);
    game.start("map");
    enterLevel(game, 4);
    EXPECT_EQ(game.music(), "Sounds/Public/bgm_ingame2.mp3");
    playLevel4(game);

    EXPECT_EQ(SavedGame::progress(), 4);
    for (const char* sound : {"Sounds/voice/ouch.mp3", "Sounds/Public/better.mp3", "Sounds/voice/thankudoctor.mp3",
                              "Sounds/Public/leveldone.mp3"})
        EXPECT_EQ(game.timesHeard(sound), 1) << sound;
}

class Injection : public testing::Test, public Game {
protected:
    Injection() { start("level4"); }

    Armature& patient()
    {
        const auto all = allShown<Armature>();
        // The first star takes the pointer out of the list, the second the armature it points to.
        // The patient must be on the stage.
        return **std::ranges::find(all, "level_4", &Armature::getArmatureName);
    }
    Node& patch() { return *patient().display("alcohol"); }

    /// How many tools the list would tick off now.
    int ticks()
    {
        const auto& level = waitFor<CustomLevelLayer>();
        int count = 0;
        // Stops at the first entry that is not done, so entries done out of turn are not counted:
        // done, done, open, done gives 2.
        while (level.isToolDone(count, true))
            ++count;
        return count;
    }
};

TEST_F(Injection, ReplayingItNeverLowersTheProgress)
{
    SavedGame::recordFinishedLevel(6);
    playLevel4(*this);
    EXPECT_EQ(SavedGame::progress(), 6);
}

TEST_F(Injection, TheArmIsCleanAfter64MovesOnIt)
{
    passGuide(*this, "level4-guide");
    tapTool(*this, "alcoholBottle");
    EXPECT_FALSE(waitFor<KWTool>("swab").isEnabled()) << "the bottle is still opening";
    useTool(*this, "swab");

    const KWTool& swab = pickUpTool(*this, "swab_cotton");
    // Where the finger must be for the tip, not the finger, to lie on the patch.
    const Vec2 onArm = finger() + patch().getWorldCenter() - swab.getWorldResponsePoint();
    const auto rub = [&](Vec2 around, int moves) {
        for (int move = 0; move < moves; ++move)
            moveFinger(around + Vec2{move % 2 ? 4.f : -4.f, 0});
    };
    rub(onArm, 1 + 30); // The move that arrives does not count.
    // These 40 moves are beside the arm and must add nothing: the opacity of 120 is 4 for each of
    // the 30 that counted.
    rub(onArm + Vec2{200, 0}, 40);
    EXPECT_EQ(patch().getOpacity(), 120);
    // Coming back costs one arriving move again, so 30 and 33 make 63, one short of clean. The
    // single move below is the 64th.
    rub(onArm, 1 + 33);
    EXPECT_EQ(ticks(), 1);
    rub(onArm + Vec2{0, 2}, 1);
    EXPECT_EQ(ticks(), 2);
    EXPECT_EQ(allShown<Armature>().size(), 1) << "the open bottle stays";
}

TEST_F(Injection, EachTreatmentWaitsForItsTurnAndLandsOnHerArm)
{
    prepareInjection(*this);
    EXPECT_EQ(ticks(), 4);
    // Kept from now on as the measure for both the needle and the plaster.
    const Vec2 spot = patch().getWorldCenter();

    pickUpTool(*this, "bottle");
    release();
    // More than enough jolts, but the bottle is still flying back after its release, so none may
    // count.
    for (int jolt = 0; jolt < 20; ++jolt)
        shake();
    waitFor("title_shake.png");
    wait(1);
    EXPECT_EQ(ticks(), 4) << "shaking counted while the bottle flew";
    shakeMedicine(*this);
    EXPECT_EQ(ticks(), 5);

    wait(1.2f);
    useTool(*this, "needle");
    auto& syringe = waitFor<KWArmature>();
    // In each round the first tap comes while the syringe is moving and the second lands beside
    // it, so neither counts. Only the tap that ends round 0 squirts, which is why round 1 expects
    // 1.
    for (const int squirts : {0, 1}) {
        tap(*syringe.display("barrel"));
        waitUntil("the syringe to rest", [&] { return !syringe.isPlaying(); });
        tap(Vec2{600, 500});
        EXPECT_EQ(timesHeard(kSquirt), squirts) << "a tap that was early, or beside the syringe, counted";
        if (squirts == 0)
            tap(*syringe.display("barrel"));
    }
    EXPECT_EQ(patient().getMovement(), "sad");
    EXPECT_TRUE(isNear(syringe.display("needle")->getWorldCenter(), spot, 20));
    screenshot();
    EXPECT_LE(Renderer::get().getDrawCalls(), 50);

    tap(*syringe.display("barrel"));
    waitForTool(*this, "paste");
    EXPECT_EQ(patient().getMovement(), "calm");
    // The injection itself ticks nothing off; the sixth tick comes shortly after the plaster.
    EXPECT_EQ(ticks(), 5);

    pickItem(*this, "paste", 5, "level4-picker");
    const auto& plaster = waitFor<Sprite>("plaster");
    EXPECT_EQ(plaster.getPictureName(), "Levels/Level4/woundplast2_U5_5.png");
    EXPECT_TRUE(isNear(plaster.getWorldCenter(), spot));
    tap(waitFor("paste"));
    EXPECT_FALSE(shown("box_items_abs")) << "a second plaster is on offer";
    wait(0.5f);
    EXPECT_EQ(ticks(), 6);
}

// Feeds the detector directly, without a level, and sets the clock to a known second.
TEST(InjectionShake, IsAJoltFromTheSampleBeforeAndComesOnceASecond)
{
    Harness game;
    Clock::get().setNow(1000);
    ShakeDetector& detector = ShakeDetector::get();
    EXPECT_FALSE(detector.accepts({3, 3, 3})) << "the first sample";
    EXPECT_FALSE(detector.accepts({3.25f, 3.25f, 3.25f}));
    EXPECT_FALSE(detector.accepts({3.5f, 3.5f, 3.5f})) << "a slow tilt";
    // A change of 0.26 on each axis is enough, while 0.25 was not. The slow tilt above had moved
    // further in total, but each sample is compared only with the one before.
    EXPECT_TRUE(detector.accepts({3.76f, 3.76f, 3.76f}));
    EXPECT_FALSE(detector.accepts({0, 0, 0})) << "the same second";
    game.wait(1);
    // The sample refused a moment ago was still remembered, so this equal one is no jolt even
    // though a new second has begun.
    EXPECT_FALSE(detector.accepts({0, 0, 0}));
    EXPECT_TRUE(detector.accepts({0, 0, 1}));
}

TEST(InjectionPlayedAgain, GoesOnFromTheLastSampleAndTheSecondOfTheLastShake)
{
    Game game;
    SavedGame::recordFinishedLevel(3);
    game.start("map");
    // The sample only takes effect when the game runs, so a step follows it.
    const auto tilt = [&](float x) {
        Input::get().accelerate({x, 0, 0});
        game.step();
    };
    const auto playUpToTheShake = [&] {
        enterLevel(game, 4);
        prepareInjection(game);
        takeMedicine(game);
    };

    playUpToTheShake();
    tilt(0);
    tilt(1);
    game.waitForNo(kShakeHint, 0.1f);
    const std::time_t shook = Clock::get().now();
    leaveForMap(game);

    playUpToTheShake();
    // Sets the clock back to the second of the last shake. That shake happened in an earlier play,
    // yet it must still block this one.
    Clock::get().setNow(shook);
    tilt(0);
    tilt(1);
    EXPECT_TRUE(game.shown(kShakeHint)) << "a shake in the second of the last one counted";
    game.wait(1);
    // The refused sample of 1 was remembered, so 0 is already a jolt, and now the second is a new
    // one.
    tilt(0);
    game.waitForNo(kShakeHint, 0.1f);
    leaveForMap(game);

    playUpToTheShake();
    tilt(1);
    game.waitForNo(kShakeHint, 0.1f); // The first jolt differs from the last sample of the play before.
}

TEST(InjectionBrokenOff, BySkippingStoresNothing)
{
    expectCleanInterruptions(4, Interruption::Skip, playLevel4);
}

TEST(InjectionBrokenOff, ByLeavingStoresNothing)
{
    expectCleanInterruptions(4, Interruption::Leave, playLevel4);
}

} // namespace
