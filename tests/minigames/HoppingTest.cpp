/*
 * Hops the frog from leaf to leaf and checks which taps count, what bells do to the clock, and how
 * a splash or the end of the time closes the game. Rows are counted from the frog: it sits on row
 * 0 and may hop to row 1. After a hop the rows move down, so the helper leaf looks its leaf up
 * anew on each call.
 */
#include "MiniGames/MiniGameTable.h"
#include "SavedGame.h"
#include "moves/ChooserMoves.h"
#include "moves/HoppingMoves.h"
#include "support/Game.h"

using namespace engine;

namespace {

using HoppingRound = AtEveryShape;

TEST_P(HoppingRound, ThirtyTwoHopsAndASplashPayTwentyGems)
{
    Game game({.window = GetParam()});
    game.start("chooser");
    chooseMiniGame(game, kFrogGame);
    // Thirty-two hops at 5 points make 160.
    EXPECT_EQ(playHoppingGame(game), (MiniGameResult{.score = 160, .record = 160, .gems = 20}));
    collectGems(game);
    EXPECT_EQ(SavedGame::gemBalance(), 20);
    EXPECT_EQ(SavedGame::highScore(kFrogGame), 160);
}

INSTANTIATE_TEST_SUITE_P(, HoppingRound, everyShape(), shapeName);

class HoppingGame : public testing::Test {
protected:
    HoppingGame()
    {
        game.start("hopping");
        passTips(game, "hopping");
    }

    // The first leaf of the row; where a bell has come, its leaf is the second. An empty row makes
    // at() throw, which fails the test.
    Node& leaf(int row) { return *leavesInRow(game, row).at(0); }
    // std::size counts the closing null, so 4 - 1 = 3 characters are cut and "00:45" gives 45. The
    // minutes are dropped, so the time must be below one minute.
    int secondsLeft() { return std::stoi(shownTime(game).substr(std::size("00:") - 1)); }

    Game game;
};

TEST_F(HoppingGame, OnlyTheNextRowTakesAHopAndOnlyOneAtATime)
{
    EXPECT_EQ(leaf(1).getPosition().x, 320);
    game.tap(leaf(0));
    game.tap(leaf(2));
    EXPECT_EQ(shownScore(game), 0);

    game.tap(leaf(1));
    // Both this tap and the one on the water come while the first hop is under way, and neither
    // scores nor ends the game.
    game.tap(leaf(1));
    tapWater(game);
    game.wait(1);
    EXPECT_EQ(shownScore(game), 5);

    for (int hops = 0; hops < 6; ++hops) {
        hop(game, 1);
        EXPECT_LT((game.waitFor("frog").getPosition() - leaf(0).getWorldCenter()).length(), 0.1f);
        // The leaf under the frog comes to rest at the same height after each hop.
        EXPECT_NEAR(leaf(0).getPosition().y, 120, 0.1f);
    }
}

TEST_F(HoppingGame, EveryThirtiethHopBringsABellThatAddsTimeOrPassesBy)
{
    for (int hops = 1; hops <= 60; ++hops) {
        hop(game, 1);
        // After hops 30 and 60 the third row ahead holds a second leaf, the one with the bell.
        ASSERT_EQ(leavesInRow(game, 3).size(), hops % 30 == 0 ? 2u : 1u) << hops;
        // The first bell is passed by, and its leaf comes round again without it.
        ASSERT_TRUE(leaf(3).getChildren().empty()) << hops;
    }
    EXPECT_FALSE(game.heard("MiniGames/Sounds/Superman/clock.mp3"));

    // The bell of hop 60 is three rows ahead, so two hops bring it within reach.
    hop(game, 2);
    const Node& bellLeaf = *leavesInRow(game, 1).at(1);
    EXPECT_NE(bellLeaf.getPosition().x, leaf(1).getPosition().x);
    const std::map<std::string, int> bells{{"FJ_Bell1.png", 2}, {"FJ_Bell2.png", 3}, {"FJ_Bell3.png", 5}};
    const int bonus = bells.at(bellLeaf.getName());
    const int before = secondsLeft();
    game.press(bellLeaf.getWorldCenter());
    EXPECT_EQ(secondsLeft(), before + bonus);
    EXPECT_EQ(shownAmount(game), "+" + std::to_string(bonus));
    EXPECT_TRUE(bellLeaf.getChildren().empty());
}

TEST_F(HoppingGame, TheFrogSinksWhereTheWaterWasTappedBeforeThePopupOpens)
{
    hop(game, 14);
    tapWater(game);
    EXPECT_EQ(game.waitFor("frog").getPosition(), game.finger());
    EXPECT_TRUE(game.heard("MiniGames/Sounds/Frog/jumpwater.mp3"));
    // The frog is already sinking, so a tap on the next leaf cannot save it: the score stays at 14
    // * 5 = 70.
    game.tap(leaf(1));
    game.wait(0.6f);
    EXPECT_FALSE(game.shown("frog"));
    EXPECT_FALSE(isGameOver(game));
    game.wait(0.2f);
    EXPECT_TRUE(isGameOver(game));
    EXPECT_EQ(waitForGameOver(game, "hopping-short"), (MiniGameResult{.score = 70, .record = 70, .gems = 0}));
}

TEST_F(HoppingGame, EndsWhenTheTimeIsUp)
{
    // Fifteen hops give 75 points, which pay ten gems, while the 70 points of fourteen hops pay
    // none.
    hop(game, 15);
    EXPECT_EQ(waitForGameOver(game, "hopping-idle"), (MiniGameResult{.score = 75, .record = 75, .gems = 10}));
    EXPECT_EQ(shownTime(game), "00:00");
}

} // namespace
