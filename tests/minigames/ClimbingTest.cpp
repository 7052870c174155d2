/*
 * Plays the climbing mini game with simulated taps and compares score, gems, stored record and
 * sounds with exact values. One parameterised round runs at each window shape; the other tests
 * share a fixture that has started the game and passed the tips. They steer the squirrel and the
 * next branch to known sides with climbUntil, read the score, then tap and look at what changed.
 */
#include "MiniGames/Climbing/Squirrel.h"
#include "MiniGames/Climbing/TreeSegment.h"
#include "MiniGames/MiniGameTable.h"
#include "SavedGame.h"
#include "engine/scene/Director.h"
#include "layers/VisibleRect.h"
#include "moves/ClimbingMoves.h"
#include "support/Game.h"

#include <set>

using namespace engine;

namespace {

constexpr auto kLoseSound = "MiniGames/Sounds/Squirrel/lose.mp3";

using ClimbingRound = AtEveryShape;

TEST_P(ClimbingRound, NineteenFruitsAndAFallPayTenGems)
{
    Game game({.window = GetParam()});
    game.start("climbing");

    // Nineteen fruits at 5 points make 95, and gems come in tens per full 50 points: 95 / 50 * 10
    // is 10 in whole numbers.
    EXPECT_EQ(playClimbingGame(game), (MiniGameResult{.score = 95, .record = 95, .gems = 10}));
    EXPECT_EQ(game.timesHeard(kLoseSound), 1);
    EXPECT_EQ(SavedGame::highScore(kClimbingGame), 95);
    collectGems(game);
    EXPECT_EQ(SavedGame::gemBalance(), 10);
}

INSTANTIATE_TEST_SUITE_P(, ClimbingRound, everyShape(), shapeName);

class ClimbingGame : public testing::Test {
protected:
    ClimbingGame()
    {
        game.start("climbing");
        passTips(game, "climbing");
    }

    bool isSquirrelLeft() { return game.waitFor<Squirrel>().getPosition().x < VisibleRect::center().x; }

    /// Climbs until the squirrel and the next branch are on those sides.
    void climbUntil(bool squirrelLeft, bool branchLeft)
    {
        // Each climb adds to the score, so a caller must read shownScore after this returns.
        // Nothing is climbed if the sides already match.
        while (isSquirrelLeft() != squirrelLeft || isNextBranchLeft(game) != branchLeft)
            climb(game, 1);
    }

    /// Taps so late that the time runs out during the climb.
    void tapAtTheLastMoment(bool left)
    {
        game.waitUntil(
            "the last second", [&] { return shownTime(game) == "00:01"; }, 45);
        // A second is 60 steps, so the tap falls about four steps before the clock runs out, too
        // late for a leap to land in time.
        game.step(56);
        tapBesideTree(game, left);
        EXPECT_TRUE(game.waitFor<Squirrel>().getPictureName() == "squirrel_leap.png" && !isGameOver(game));
    }

    Game game{{.window = kWindowShapes[2]}};
};

TEST_F(ClimbingGame, FiveSegmentsMakeAnEndlessTreeWithAFruitOnEveryBranchAhead)
{
    std::set<Node*> seen;
    for (int branch = 0; branch < 30; ++branch) {
        climb(game, 1);
        Rect tree = game.shown<TreeSegment>()->getWorldBox();
        for (TreeSegment* segment : game.allShown<TreeSegment>()) {
            // The tag is the segment's place in the tree: tag 2 sits at 720.
            EXPECT_NEAR(segment->getPosition().y, 360 * segment->getTag(), 0.01);
            tree = tree.united(segment->getWorldBox());
            seen.insert(segment);
        }
        EXPECT_TRUE(tree.minY() < 0 && tree.maxY() > VisibleRect::top().y);
        EXPECT_EQ(game.allShown("fruit").size(), 3u);
        EXPECT_EQ(game.waitFor<Squirrel>().isFlippedX(), !isSquirrelLeft());
    }
    // Thirty branches go by with at most six different nodes, so the tree does not grow with the
    // climb.
    EXPECT_LE(seen.size(), 6u);
    EXPECT_EQ(shownScore(game), 150);
}

TEST_F(ClimbingGame, TheOwnSideScoresAtOnceAndAJumpWhenItLandsWhileTapsWait)
{
    climbUntil(true, true);
    int score = shownScore(game);
    game.tap(VisibleRect::center()); // The very middle counts as left.
    EXPECT_EQ(shownScore(game), score + 5);
    game.wait(0.1f);

    climbUntil(true, false);
    score = shownScore(game);
    // One unit right of the middle already counts as the right side, so this is a jump.
    game.tap(VisibleRect::center() + Vec2{1, 0});
    game.stage("climbing-leap");
    // This tap comes in mid-leap; a second later the score has risen by one fruit, not two.
    tapBesideTree(game, true);
    EXPECT_EQ(shownScore(game), score);
    game.wait(1);
    EXPECT_EQ(shownScore(game), score + 5);
    EXPECT_EQ(game.waitFor<Squirrel>().getPosition(), (Vec2{500, 150}));
    EXPECT_FALSE(game.heard(kLoseSound));
}

TEST_F(ClimbingGame, AFallOnTheOwnSideTakesNoMoreTaps)
{
    // The squirrel is on the right and the branch on the left, so a tap on its own side finds no
    // branch.
    climbUntil(false, true);
    const int score = shownScore(game);
    tapBesideTree(game, false);
    game.wait(0.15f);
    climb(game, 2);
    EXPECT_FALSE(game.shown<Squirrel>() || isGameOver(game));
    game.wait(0.1f);
    EXPECT_TRUE(isGameOver(game));
    EXPECT_EQ(waitForGameOver(game, "climbing-slip").score, score);
}

TEST_F(ClimbingGame, AFruitReachedAfterTheTimeCountsForNothing)
{
    // At least 50 points are needed first, or the expected gems would be zero and prove little.
    climb(game, 10);
    climbUntil(true, false);
    const int score = shownScore(game);
    tapAtTheLastMoment(false);
    EXPECT_EQ(waitForGameOver(game, "climbing-late"), (MiniGameResult{score, score, score / 50 * 10}));
    EXPECT_EQ(shownScore(game), score);
}

TEST_F(ClimbingGame, FastTapsNeverBringTheMixToFullScale)
{
    // SDL reads this variable when it opens audio, so it must be set before openDevice.
    setenv("SDL_AUDIODRIVER", "dummy", true);
    ASSERT_TRUE(Audio::get().openDevice(Audio::Mixing::byCaller));
    int loudest = 0;
    game.frame = [&] {
        Director::get().step();
        // One step's share of stereo sound: at 60 steps a second, 2 * 44100 / 60 = 1470 samples.
        std::array<std::int16_t, 2 * 44100 / kStepsPerSecond> heard;
        Audio::get().render(heard);
        for (const std::int16_t sample : heard)
            loudest = std::max(loudest, std::abs(int{sample}));
    };
    // Each tap jumps, and each landing bites: the sounds pile up.
    for (int branch = 0; branch < 30 && game.shown<Squirrel>(); ++branch)
        tapBesideTree(game, isNextBranchLeft(game));
    game.wait(0.5f);
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_GT(loudest, 16384) << "the jumps and bites are heard";
    // 0.3 dB below 32768 is 32768 * 10^(-0.3 / 20), about 31656; the lower bound above is half of
    // full scale.
    EXPECT_LT(loudest, 31656) << "the mix comes within 0.3 dB of full scale";
}

TEST_F(ClimbingGame, AMissAfterTheTimeIsNoFall)
{
    climbUntil(true, true);
    tapAtTheLastMoment(false);
    waitForGameOver(game, "climbing-late-miss");
    EXPECT_FALSE(game.heard(kLoseSound));
}

} // namespace
