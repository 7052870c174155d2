/*
 * Drives the ambulance and checks steering, traffic, roadblocks, crashes and pay. Most tests
 * either follow the game's own vehicles with next and driveUntil, or clear them with closeRoad and
 * stand chosen ones beside the ambulance with meet. Speeds and scores are compared at set moments,
 * so the waits between the steps are part of each test.
 */
#include "MiniGames/MiniGameTable.h"
#include "MiniGames/Racing/Road.h"
#include "MiniGames/Racing/Traffic.h"
#include "SavedGame.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Director.h"
#include "moves/RacingMoves.h"
#include "support/Game.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr auto kHitSound = "MiniGames/Sounds/Racing/hit.mp3";
constexpr auto kCrashSound = "MiniGames/Sounds/Racing/crash.mp3";

using RacingRound = AtEveryShape;

TEST_P(RacingRound, TheTrafficReachesTheAmbulanceAndACrashPaysForTheDrive)
{
    Game game({.window = GetParam()});
    game.start("racing");

    const MiniGameResult result = playRacingGame(game);
    EXPECT_EQ(game.timesHeard(kCrashSound), 1);
    // The crashed ambulance is gone from the scene by the time the popup has come.
    EXPECT_FALSE(game.shown("ambulance"));
    EXPECT_GE(result.score, 100);
    // One gem for each full ten points.
    EXPECT_EQ(result.gems, result.score / 10);
    EXPECT_EQ(SavedGame::highScore(kRacingGame), result.score);
    collectGems(game);
    EXPECT_EQ(SavedGame::gemBalance(), result.gems);
}

INSTANTIATE_TEST_SUITE_P(, RacingRound, everyShape(), shapeName);

class RacingGame : public testing::Test {
protected:
    RacingGame()
    {
        game.start("racing");
        passTips(game, "racing");
    }

    Car& ambulance() { return game.waitFor<Car>("ambulance"); }

    /// Drives on until a vehicle of that name appears.
    Ref<Car> next(const std::string& name)
    {
        Car* found = nullptr;
        driveUntil(game, name, [&] {
            found = game.shown<Car>(name);
            // A vehicle still above 570 has only just come over the crest, so one of that name
            // already far down the road is not taken.
            return found && found->getPosition().y > 570;
        });
        return found;
    }

    /// Stands a vehicle of that name beside the ambulance.
    Ref<Car> meet(const std::string& name, Vec2 offset = {0, 50})
    {
        // The kind cannot be chosen, so vehicles are made until the name fits.
        Car* vehicle = racing::createTraffic();
        while (vehicle->getName() != name)
            vehicle = racing::createTraffic();
        vehicle->setPosition(ambulance().getPosition() + offset);
        vehicle->start();
        ambulance().getParent()->addChild(vehicle);
        game.step(2);
        return vehicle;
    }

    /// From now on the game's own traffic is taken off the road as it appears, and its lanes are noted.
    void closeRoad()
    {
        game.frame = [this] {
            Director::get().step();
            for (Car* vehicle : trafficOf(game)) {
                // Vehicles with speed 0 are left standing, which is what lets those placed by meet
                // remain on a closed road.
                if (vehicle->getSpeed() != 0) {
                    lanes.push_back(vehicle->getRowIndex());
                    vehicle->removeFromParent();
                }
            }
        };
        // One step runs the new hook at once, so a vehicle already on the road is gone before the
        // test goes on.
        game.step();
    }

    Game game;
    std::vector<int> lanes;
};

TEST_F(RacingGame, AWholeDriveClearOfTheTrafficScores450)
{
    driveUntil(game, "the end of the time", [&] { return isGameOver(game); });
    // A clear drive earns 10 points a second for 45 seconds.
    EXPECT_EQ(waitForGameOver(game, "racing-whole"), (MiniGameResult{.score = 450, .record = 450, .gems = 45}));
    EXPECT_EQ(game.timesHeard("MiniGames/Sounds/Racing/car_drive_by.mp3"), 22);
}

TEST_F(RacingGame, ASwipeMovesByOneLaneUnlessItIsShortOrTooSoon)
{
    // With no traffic about, a lane change cannot end in a crash.
    closeRoad();
    struct Case {
        float swipe;
        float x;
    };
    // The lanes lie at 50, 230, 430 and 610. Nine units are too short a swipe and ten are enough;
    // 300 still moves by a single lane, and at the outer lanes a further swipe changes nothing.
    for (const auto& [swipe, x] :
         {Case{9, 230}, Case{-10, 50}, Case{-200, 50}, Case{300, 230}, Case{10, 430}, Case{50, 610}, Case{50, 610}}) {
        swipeSideways(game, swipe);
        // The swipe back comes while the ambulance is still changing lanes and must be ignored.
        // After the short swipe no move is under way, so there is nothing to test.
        if (swipe != 9)
            swipeSideways(game, -swipe);
        game.wait(0.2f);
        EXPECT_NEAR(ambulance().getPosition().x, x, 0.01) << swipe;
    }
    EXPECT_EQ(ambulance().getRotation(), -8);
    game.stage("racing-outer-lane");
}

TEST_F(RacingGame, ACarGrowsAlongItsLaneAndLeavesBehindTheAmbulance)
{
    // The Ref keeps the car readable after the game has taken it off the road, which the last
    // check relies on.
    const Ref<Car> car = next("red");
    EXPECT_NEAR(car->getScaleX(), 0.23, 0.011);
    driveUntil(game, "the car to draw level", [&] { return car->getPosition().y <= 200; });
    EXPECT_NEAR(car->getPosition().x, 320 + racing::laneOf(car->getRowIndex()).nearX, 4);
    EXPECT_FLOAT_EQ(car->getScaleX(), 0.6f);
    game.stage("racing-passing");
    driveUntil(game, "the car to go by", [&] { return !car->getParent(); });
    EXPECT_FLOAT_EQ(car->getPosition().y, 118);
}

TEST_F(RacingGame, ARoadblockCountsOnceAndSlowsTheScoreAndTheTraffic)
{
    closeRoad();
    const Vec2 place = ambulance().getPosition();
    const Ref<Car> block = meet("block", {30, 50});
    game.step(6);
    game.stage("racing-roadblock");
    // Leaving its pieces and coming back to them is no second hit.
    block->setPosition(place + Vec2{0, 300});
    game.step(2);
    block->setPosition(place);

    std::vector<int> scores;
    for (int second = 0; second < 4; ++second) {
        game.wait(1);
        scores.push_back(shownScore(game));
    }
    // The gains are 1, 5 and 10 points, so the ambulance is back at its full 10 a second after
    // about two seconds; the fifth second brings 32.
    EXPECT_THAT(scores, ElementsAre(6, 7, 12, 22));
    // Traffic thins out as well: one vehicle comes in these four seconds, the second in the next.
    EXPECT_THAT(lanes, ElementsAre(1));
    EXPECT_EQ(game.timesHeard(kHitSound), 1);
    EXPECT_FALSE(block->getParent());
    EXPECT_EQ(ambulance().getPosition(), place);
    game.wait(1);
    EXPECT_EQ(shownScore(game), 32);
    EXPECT_EQ(lanes.size(), 2u);
}

TEST_F(RacingGame, CarsPullAwayOverTheCrestFromASlowAmbulanceAndComeBack)
{
    const Ref<Car> car = next("purple");
    meet("block");
    game.wait(1.1f);
    // Speed is relative to the ambulance: at 0 the car keeps its distance, above 0 it pulls away,
    // below 0 it comes nearer.
    EXPECT_EQ(car->getSpeed(), 0);
    // A second hit brakes on from the present speed.
    meet("block");
    game.wait(0.9f);
    EXPECT_FLOAT_EQ(car->getSpeed(), 1.6f);
    // Hits 0.3 seconds apart leave no time to recover, so the car gets far enough ahead to vanish
    // over the crest.
    for (int hit = 0; hit < 3; ++hit) {
        meet("block");
        game.wait(0.3f);
    }
    EXPECT_FALSE(car->isVisible());
    driveUntil(game, "the car to come back", [&] { return car->isVisible(); });
    EXPECT_EQ(car->getSpeed(), -2);
}

TEST_F(RacingGame, ACarEndsTheDriveButOneThatLooksLikeAMissDoesNot)
{
    closeRoad();
    // At each of these offsets the bounding boxes overlap, yet no crash may follow.
    for (const Vec2 offset : {Vec2{90, 0}, Vec2{-90, 40}, Vec2{0, 100}}) {
        const Ref<Car> passing = meet("purple", offset);
        EXPECT_TRUE(passing->getWorldBox().intersects(ambulance().getWorldBox()));
        passing->removeFromParent();
    }
    EXPECT_FALSE(game.heard(kCrashSound));

    // Held from before the crash, because the ambulance leaves the scene later and could no longer
    // be looked up by name.
    const Ref<Car> crashed = &ambulance();
    const Ref<Car> other = meet("yellow");
    meet("red");
    // After the crash neither the second car nor a swipe has any effect: the lane stays 2 and one
    // crash is heard.
    swipeSideways(game, 100);
    game.wait(0.8f);
    EXPECT_EQ(crashed->getRowIndex(), 2);
    EXPECT_FALSE(isGameOver(game));
    EXPECT_EQ(waitForGameOver(game, "racing-early"), (MiniGameResult{0, 0, 0}));
    EXPECT_EQ(game.timesHeard(kCrashSound), 1);
    EXPECT_TRUE(other->getParent());
}

TEST_F(RacingGame, APauseHoldsEverythingAndLeavingPaysNothing)
{
    // Long enough for the first vehicle to appear, since front() needs one.
    game.wait(1.2f);
    pauseMiniGame(game);
    const Car* vehicle = trafficOf(game).front();
    const Vec2 place = vehicle->getPosition();
    game.wait(2);
    EXPECT_EQ(vehicle->getPosition(), place);
    for (const Armature* figure : game.allShown<Armature>())
        EXPECT_TRUE(figure->isPaused()) << figure->getArmatureName();
    exitMiniGame(game);
    EXPECT_EQ(SavedGame::gemBalance(), 0);
}

TEST_F(RacingGame, TheLanesSweepOnThroughARestart)
{
    closeRoad();
    game.waitUntil("five vehicles", [&] { return lanes.size() == 5; });
    pauseMiniGame(game);
    restartMiniGame(game);
    passTips(game, "racing");
    game.waitUntil("three more", [&] { return lanes.size() == 8; });
    // The lane swings between 1 and 4. The restart comes after the fifth vehicle, and the sweep
    // goes on with 2, 1, 2 where a fresh one would give 1, 2, 3.
    EXPECT_THAT(lanes, ElementsAre(1, 2, 3, 4, 3, 2, 1, 2));
}

} // namespace
