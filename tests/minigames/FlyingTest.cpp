/*
 * Flies the hero through the flying mini game and checks scoring, the clock, collisions, and what
 * survives a pause, a splash or a restart. The FlyingGame fixture replaces the frame hook with one
 * that steps the director and then removes whatever waits beyond the right edge, noting its lane.
 * Tests then place chosen gears beside the hero with meet, so each collision is set up on purpose.
 * The round at each window shape and the FlyingSky test leave the sky as the game fills it.
 */
#include "MiniGames/Flying/FlyingGears.h"
#include "MiniGames/MiniGameLayer.h"
#include "SavedGame.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Director.h"
#include "engine/scene/Notifications.h"
#include "layers/VisibleRect.h"
#include "moves/ChooserMoves.h"
#include "moves/FlyingMoves.h"
#include "support/Game.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

using FlyingRound = AtEveryShape;

TEST_P(FlyingRound, AShortFlightAndAFallPayTwentyGems)
{
    Game game({.window = GetParam()});
    game.start("chooser");
    chooseMiniGame(game, kFlyingGame);

    const MiniGameResult result = playFlyingGame(game);
    EXPECT_EQ(result.gems, 20);
    // The whole figure has dropped below the bottom edge, so the flight ended in a fall.
    EXPECT_LT(game.waitFor("hero").getWorldBox().maxY(), 0);
    EXPECT_EQ(SavedGame::highScore(kFlyingGame), result.score);
    collectGems(game);
    EXPECT_EQ(SavedGame::gemBalance(), 20);
}

INSTANTIATE_TEST_SUITE_P(, FlyingRound, everyShape(), shapeName);

TEST(FlyingSky, WhatFliesInFromTheRightMeetsTheHero)
{
    Game game;
    game.start("flying");
    passTips(game, "flying");
    const Node& hero = game.waitFor("hero");
    // The newest child is the gear that has just come in. The Ref keeps it alive after the game
    // removes it, because its position is read once more at the end.
    const Ref<Node> gear = hero.getParent()->getChildren().back();
    const float start = gear->getPosition().x;
    EXPECT_GT(gear->getWorldBox().minX(), VisibleRect::right().x);
    game.step(10);
    // Ten steps move it 90 units, which is 9 a step.
    EXPECT_EQ(gear->getPosition().x, start - 90);

    // The gear is put at the hero's height before each step, so the two must meet wherever it came
    // in.
    game.frame = [&] {
        gear->setPositionY(hero.getPosition().y);
        Director::get().step();
    };
    // Either outcome counts as a meeting: the gear is taken off, or the game ends.
    hoverUntil(game, "the meeting", [&] { return !gear->getParent() || isGameOver(game); });
    EXPECT_GT(gear->getPosition().x, hero.getPosition().x);
}

/// Whatever flies in is swept away, so that the hero meets only what a test puts in his way.
class FlyingGame : public testing::Test {
protected:
    FlyingGame()
    {
        // Set before the game starts, so that the first gear is swept as well. A replaced hook has
        // to step the director itself.
        game.frame = [this] {
            Director::get().step();
            sweepSky();
        };
        game.start("flying");
        passTips(game, "flying");
    }

    Armature& hero() { return game.waitFor<Armature>("hero"); }

    void sweepSky()
    {
        // The hook also runs while no hero is on the scene, as before the start, so the lookup
        // must not wait for one.
        const Node* hero = game.scene().findByName("hero");
        if (!hero)
            return;
        // The loop walks a copy, because removeFromParent changes the list of children.
        for (Node* node : std::vector(hero->getParent()->getChildren())) {
            if (node->getPosition().x > VisibleRect::right().x) {
                // The visible height is cut into four lanes, 0 to 3 from the bottom: a gear at 0.3
                // of the height gives 1.2, hence lane 1.
                lanes.push_back(static_cast<int>(4 * node->getPosition().y / VisibleRect::visibleSize().height));
                node->removeFromParent();
            }
        }
    }

    /// Puts the gear of that name beside the hero.
    Node* meet(const std::string& name, Vec2 offset = {90, 0})
    {
        // The kind cannot be asked for, so gears are made until the wanted name turns up.
        Node* gear = flying::createGear();
        while (gear->getName() != name)
            gear = flying::createGear();
        gear->setPosition(hero().getPosition() + offset);
        // Sharing the hero's parent puts both in the same coordinates, which makes the offset
        // hold.
        hero().getParent()->addChild(gear);
        game.step(2);
        return gear;
    }

    Game game;
    std::vector<int> lanes;
};

TEST_F(FlyingGame, AWholeFlightScores202AndKeepsTheSkyFilled)
{
    const Node* sky = game.waitFor<MiniGameLayer>().getBgLayer();
    // The condition is evaluated again and again during the flight, so the two sky pictures are
    // checked for gaps all the way, not just at the end.
    hoverUntil(game, "the end of the time", [&] {
        const Rect first = sky->getChildren().front()->getWorldBox();
        const Rect second = sky->getChildren().back()->getWorldBox();
        const Rect both = first.united(second);
        EXPECT_TRUE(first.intersects(second) && both.minX() <= 1 && both.maxX() >= VisibleRect::right().x);
        return isGameOver(game);
    });
    EXPECT_EQ(waitForGameOver(game, "flying-whole"), (MiniGameResult{.score = 202, .record = 202, .gems = 200}));
}

TEST_F(FlyingGame, TapsLiftEvenlyAndNeverThroughTheTop)
{
    const Vec2 start = hero().getPosition();
    // Each tap is counted as two frames, so thirty taps fill about a second and lift by some 260
    // units.
    for (int frame = 0; frame < 60; frame += 2)
        game.tap(VisibleRect::center());
    EXPECT_NEAR(hero().getPosition().y - start.y, 260, 20);
    // At the same rate ninety more taps would add about 780 units; the hero has to stop below the
    // top.
    for (int tap = 0; tap < 90; ++tap)
        game.tap(VisibleRect::center());
    EXPECT_LT(hero().getPosition().y, VisibleRect::top().y);
    EXPECT_NEAR(hero().getPosition().x, start.x, 1);
}

TEST_F(FlyingGame, BellsAddTimeAndBirdsCostIt)
{
    struct Case {
        const char* gear;
        const char* amount;
        const char* time;
    };
    // The cases share one clock and build on each other: 45 + 2 = 47, + 3 = 50, + 5 = 55, - 3 =
    // 52. Each meeting takes two steps, so no second passes in between.
    for (const auto& [gear, amount, time] : {Case{"bell_1.png", "+2", "00:47"}, Case{"bell_2.png", "+3", "00:50"},
                                             Case{"bell_3.png", "+5", "00:55"}, Case{"Bird2", "-3", "00:52"}}) {
        meet(gear);
        EXPECT_FALSE(game.shown(gear));
        EXPECT_EQ(shownAmount(game), amount);
        EXPECT_EQ(shownTime(game), time);
    }
    EXPECT_EQ(hero().getMovement(), "SuperMan_bird");
    game.step(4);
    game.stage("flying-bird");
    hoverUntil(game, "the hero to recover", [&] { return hero().getMovement() == "SuperMan_Flying"; });
}

TEST_F(FlyingGame, BirdsCanEmptyTheClockWhichEndsTheGameAtTheNextTick)
{
    // Sixteen birds at 3 seconds cost 48, more than the 45 there are, and the clock stops at zero.
    // The 32 steps are less than a second, so no tick has yet noticed it.
    for (int bird = 0; bird < 16; ++bird)
        meet("Bird1");
    EXPECT_EQ(shownTime(game), "00:00");
    EXPECT_FALSE(isGameOver(game));
    hoverUntil(game, "the next tick", [&] { return isGameOver(game); });
    EXPECT_EQ(waitForGameOver(game, "flying-birds").score, 4);
}

TEST_F(FlyingGame, APlaneEndsTheFlightButOneThatLooksLikeAMissDoesNot)
{
    constexpr auto kCrash = "MiniGames/Sounds/Superman/plane.mp3";
    Node* passing = meet("Plane2", {150, 90});
    // The boxes do overlap, which shows that a crash needs more than touching bounding boxes.
    ASSERT_TRUE(passing->getWorldBox().intersects(hero().getWorldBox()));
    game.stage("flying-near-miss");
    EXPECT_FALSE(game.heard(kCrash));
    // It would otherwise fly on towards the hero and could spoil the real crash below.
    passing->removeFromParent();

    meet("Plane1", {120, 0});
    EXPECT_TRUE(game.heard(kCrash));
    const Vec2 crash = hero().getPosition();
    // A tap after the crash must not lift the hero, and he stays where he was hit for at least a
    // second before the popup.
    game.tap(VisibleRect::center());
    game.wait(1);
    game.stage("flying-plane");
    EXPECT_EQ(hero().getPosition(), crash);
    EXPECT_FALSE(isGameOver(game));
    EXPECT_EQ(waitForGameOver(game, "flying-plane"), (MiniGameResult{0, 0, 0}));
}

TEST_F(FlyingGame, TheHeroHangsStillDuringASplashAndAPause)
{
    game.wait(0.2f);
    Notifications::get().post("SPLASH_SHOW", true);
    const float height = hero().getPosition().y;
    game.wait(1);
    EXPECT_NEAR(hero().getPosition().y, height, 0.01);
    Notifications::get().post("SPLASH_SHOW", false);

    pauseMiniGame(game);
    // The end of a splash must not wake a game that the player has paused.
    Notifications::get().post("SPLASH_SHOW", false);
    game.wait(1);
    // He sinks a little between the end of the splash and the pause, but not for the whole second
    // after it.
    EXPECT_LT(hero().getPosition().y, height - 1);
    EXPECT_GT(hero().getPosition().y, height - 20);
}

TEST_F(FlyingGame, TheLanesSweepOnThroughARestart)
{
    hoverUntil(game, "four gears", [&] { return lanes.size() == 4; });
    pauseMiniGame(game);
    restartMiniGame(game);
    passTips(game, "flying");
    hoverUntil(game, "four more", [&] { return lanes.size() == 8; });
    // The lane swings up and down between 0 and 3. The restart comes after the fourth gear; a
    // sweep begun afresh would give 1, 2, 3, 2 again.
    EXPECT_THAT(lanes, ElementsAre(1, 2, 3, 2, 1, 0, 1, 2));
}

TEST_F(FlyingGame, LeavingInMidFlightPaysNothing)
{
    hoverUntil(game, "ten gems' worth", [&] { return shownScore(game) >= 10; });
    pauseMiniGame(game);
    exitMiniGame(game);
    EXPECT_EQ(SavedGame::gemBalance(), 0);
}

} // namespace
