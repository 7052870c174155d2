/*
 * Checks for four mini games at once that a restart from the pause popup clears score and clock,
 * and that leaving pays and records nothing. Each row names a game, the function that scores in it
 * and the points of one success, so a single test body serves them all.
 */
#include "MiniGames/MiniGameTable.h"
#include "SavedGame.h"
#include "engine/scene/Director.h"
#include "moves/ClimbingMoves.h"
#include "moves/HoppingMoves.h"
#include "moves/SortingMoves.h"
#include "moves/TilesMoves.h"
#include "support/Game.h"

namespace {

struct PausedGame {
    const char* name;
    MiniGameIndex index;
    /// Scores that many times.
    void (*play)(Harness&, int);
    int pointsEach;
};

using MiniGamePause = testing::TestWithParam<PausedGame>;

TEST_P(MiniGamePause, RestartBeginsAfreshAndExitStoresNothing)
{
    // The names are bound by position and must follow the order of the fields.
    const auto [name, index, play, pointsEach] = GetParam();
    Game game;
    game.start(name);
    passTips(game, name);
    play(game, 2);
    pauseMiniGame(game);
    // Tapped directly, so that the fade can be checked at the moment it begins; the sorting game
    // alone restarts without one.
    game.tap("btn_restart");
    EXPECT_EQ(engine::Director::get().isFading(), index != kSortingGame);
    passTips(game, name);
    EXPECT_EQ(shownTime(game), "00:45");

    play(game, 15);
    // An exact multiple shows that the two successes before the restart are gone.
    EXPECT_EQ(shownScore(game), 15 * pointsEach);
    pauseMiniGame(game);
    exitMiniGame(game);
    EXPECT_EQ(SavedGame::gemBalance(), 0);
    EXPECT_EQ(SavedGame::highScore(index), 0);
}

// The test name comes from the row, so names must be unique and hold nothing but letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(, MiniGamePause,
                         testing::Values(PausedGame{"hopping", kFrogGame, hop, 5},
                                         PausedGame{"sorting", kSortingGame, sortToys, 5},
                                         PausedGame{"climbing", kClimbingGame, climb, 5},
                                         PausedGame{"tiles", kTilesGame, solveBoards, 10}),
                         [](const auto& row) { return row.param.name; });

} // namespace
