/*
 * Plays the whole journey in one game on an empty data folder, then starts a second game on the
 * same folder and checks that the progress, records, gems and album photo of the first are still
 * there. The check runs once for each window shape.
 */
#include "moves/Journey.h"
#include "SavedGame.h"
#include "engine/ui/ImageView.h"
#include "frontend/Screens.h"
#include "moves/ChooserMoves.h"
#include "moves/IntroMoves.h"
#include "moves/MapMoves.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

constexpr int kStartingGems = 20000;

/// What a player has to show for the journey.
struct Earnings {
    int gems = 0;
    std::vector<int> records;
};

std::vector<int> records()
{
    return {SavedGame::highScore(0), SavedGame::highScore(1), SavedGame::highScore(2), SavedGame::highScore(3)};
}

Earnings playNewInstallation(const Harness::Options& options)
{
    Game game(options);
    for (const Leg& leg : journey()) {
        SCOPED_TRACE(leg.screen);
        leg.play(game);
    }
    EXPECT_TRUE(Director::get().isQuitting());
    // Both are read before game is destroyed at the end of this function, so they are the first
    // game's last values.
    return {SavedGame::gemBalance(), records()};
}

using Journey = AtEveryShape;
INSTANTIATE_TEST_SUITE_P(, Journey, everyShape(), shapeName);

TEST_P(Journey, PlaysANewInstallationToTheEndAndFindsEverythingKept)
{
    // Declared before the games so that it outlives them; they share it through the options.
    const TemporaryFolder data;
    const Harness::Options options{.window = GetParam(), .dataFolder = data.path()};
    // The first game is destroyed before this returns, so the two never run side by side.
    const Earnings earned = playNewInstallation(options);
    // Strictly more: a balance of exactly 20000 fails.
    EXPECT_GT(earned.gems, kStartingGems);
    EXPECT_THAT(earned.records, testing::Each(testing::Gt(0)));

    Game game(options);
    game.start();
    tapPlay(game);
    skipStory(game);
    waitForMap(game);
    EXPECT_EQ(SavedGame::progress(), 6);
    EXPECT_EQ(records(), earned.records);

    openAlbum(game);
    EXPECT_EQ(textOf(game, "text_page"), "1/1");
    const auto photo = Image::load(game.waitFor<ImageView>("pic").getPictureName());
    EXPECT_EQ(photo.value().getSize(), game.screenshot().getSize());
    game.tap("btn_back");

    tapShopBuilding(game);
    goToChooser(game);
    EXPECT_EQ(textOf(game, "text_gem"), std::to_string(earned.gems));
    leaveChooser(game);

    enterLevel(game, 6);
}

} // namespace
