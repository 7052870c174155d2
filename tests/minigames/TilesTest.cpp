/*
 * Plays the tiles game by tapping and checks its pay, how its boards grow, and what flips, gifts
 * and frozen toys do. A board is done when its toys all show the same picture, and it pays 10
 * points. Tests that need a gift or ice first solve boards until one turns up, so they compare the
 * score with the one they found and not with a fixed sum.
 */
#include "SavedGame.h"
#include "moves/TilesMoves.h"
#include "support/Game.h"

using namespace engine;

namespace {

constexpr auto kTapSound = "MiniGames/Sounds/Tap/correct.mp3";
constexpr int kFramesPerTap = 2;

using TilesRound = AtEveryShape;

TEST_P(TilesRound, TenBoardsPaySixtyGems)
{
    Game game({.window = GetParam()});
    game.start("tiles");
    EXPECT_EQ(playTilesGame(game), (MiniGameResult{.score = 100, .record = 100, .gems = 60}));
    collectGems(game);
    EXPECT_EQ(SavedGame::gemBalance(), 60);
    EXPECT_EQ(SavedGame::highScore(kTilesGame), 100);
}

INSTANTIATE_TEST_SUITE_P(, TilesRound, everyShape(), shapeName);

class TilesGame : public testing::Test {
protected:
    TilesGame()
    {
        game.start("tiles");
        passTips(game, "tiles");
    }

    std::size_t count(TileTag kind) { return tilesOf(game, kind).size(); }
    // Gifts and ice come by chance, and not on the smallest boards, so this solves board after
    // board until one has the kind. The wait at the end comes before the test's own taps.
    void playUntilBoardHas(TileTag kind)
    {
        while (count(kind) == 0)
            solveBoards(game, 1);
        game.wait(0.8f);
    }

    Game game;
};

TEST_F(TilesGame, BoardsGrowEveryThirdTimeAndAlwaysShowTwoToys)
{
    for (const std::size_t side : {2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 5}) {
        EXPECT_EQ(count(TOY_A_TAG) + count(TOY_B_TAG) + count(GIFT_TAG) + count(ICE_TAG), side * side);
        EXPECT_LE(count(GIFT_TAG), side > 2 ? 1u : 0u);
        EXPECT_LE(count(ICE_TAG), side > 3 ? 1u : 0u);
        // Using at() makes the test fail if either toy is absent, which a comparison of pictures
        // alone would not show.
        EXPECT_NE(tilesOf(game, TOY_A_TAG).at(0)->getPictureName(), tilesOf(game, TOY_B_TAG).at(0)->getPictureName());
        solveBoards(game, 1);
    }
    EXPECT_EQ(shownScore(game), 130);
}

TEST_F(TilesGame, TheThirdCellOfASmallBoardShowsEitherToy)
{
    // With toy B in two cells or in one, a small board is two taps from done or one.
    std::map<std::size_t, int> boardsByCount;
    for (int round = 0; round < 4; ++round) {
        for (int board = 0; board < 3; ++board) {
            ++boardsByCount[count(TOY_B_TAG)];
            solveBoards(game, 1);
        }
        pauseMiniGame(game);
        restartMiniGame(game);
        passTips(game, "tiles");
    }
    EXPECT_GT(boardsByCount[1], 0);
    EXPECT_GT(boardsByCount[2], 0);
    // Reading with [] above has already made entries for 1 and 2, so a size of 2 means that no
    // board had any other count.
    EXPECT_EQ(boardsByCount.size(), 2u);
}

TEST_F(TilesGame, ATileFlipsBackButNotInMidFlip)
{
    const Sprite& tile = *tilesOf(game, TOY_A_TAG).at(0);
    const std::string toyA = tile.getPictureName();
    game.tap(tile);
    // This tap falls within the flip that the first one began: it is heard, but it does not turn
    // the tile back.
    game.tap(tile);
    EXPECT_NE(tile.getPictureName(), toyA);
    EXPECT_EQ(game.timesHeard(kTapSound), 2);
    game.wait(0.2f);
    game.tap(tile);
    EXPECT_EQ(tile.getPictureName(), toyA);
}

TEST_F(TilesGame, AGiftFlipsTheRarerToy)
{
    playUntilBoardHas(GIFT_TAG);
    game.stage("tiles-gift");
    const TileTag rarer = count(TOY_A_TAG) < count(TOY_B_TAG) ? TOY_A_TAG : TOY_B_TAG;
    const int score = shownScore(game);
    tapTiles(game, GIFT_TAG);
    EXPECT_EQ(count(rarer), 0u);
    waitForNextBoard(game);
    EXPECT_EQ(shownScore(game), score + 10);
}

TEST_F(TilesGame, AFrozenToyDecidesWhichToyStays)
{
    playUntilBoardHas(ICE_TAG);
    game.stage("tiles-ice");
    const int score = shownScore(game);
    const TileTag other = toyToFlip(game);
    // Flipping the toys that match the frozen one leaves the loose tiles alike but at odds with
    // the ice. The board must then stay unsolved, and tapping the ice must not help; only flipping
    // them all back finishes it.
    tapTiles(game, other == TOY_A_TAG ? TOY_B_TAG : TOY_A_TAG);
    tapTiles(game, ICE_TAG);
    game.wait(1);
    EXPECT_EQ(shownScore(game), score);
    EXPECT_EQ(count(ICE_TAG), 1u);

    tapTiles(game, other);
    waitForNextBoard(game);
    EXPECT_EQ(shownScore(game), score + 10);
}

TEST_F(TilesGame, FlipsThatLandAfterTheirBoardOrTheGameCountForNothing)
{
    // One tap too many: it is still in the air when the last needed flip lands.
    const Sprite& extra = *tilesOf(game, TOY_A_TAG).at(0);
    tapTiles(game, TOY_B_TAG);
    game.tap(extra);
    waitForNextBoard(game);
    EXPECT_EQ(shownScore(game), 10);
    solveBoards(game, 2);

    game.waitUntil(
        "the last second", [&] { return shownTime(game) == "00:01"; }, 45);
    // The taps take frames too, so theirs are taken off: with 4 tiles to flip, 47 frames pass here
    // and 8 in tapping, 55 in all.
    game.step(55 - kFramesPerTap * static_cast<int>(count(TOY_B_TAG)));
    tapTiles(game, TOY_B_TAG);
    // Without this check a score of 30 could just mean that the board was never finished.
    ASSERT_EQ(count(TOY_B_TAG), 0u);
    EXPECT_EQ(waitForGameOver(game, "tiles-late"), (MiniGameResult{.score = 30, .record = 30, .gems = 20}));
    EXPECT_EQ(shownScore(game), 30);
}

} // namespace
