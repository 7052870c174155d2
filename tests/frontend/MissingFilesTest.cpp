// A damaged installation is logged, and never leaves the player without a way on.

#include "FrontEnd/HomeScene.h"
#include "FrontEnd/MapScene.h"
#include "FrontEnd/MiniGamesScene.h"
#include "SavedGame.h"
#include "frontend/Screens.h"
#include "moves/ChooserMoves.h"
#include "moves/IntroMoves.h"
#include "moves/LevelMoves.h"
#include "moves/MapMoves.h"
#include "services/AdsManager.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

// Taking the errors also empties the list, so a second call sees only what was logged in between.
// Other messages may stand beside the one looked for.
void expectErrorAbout(Harness& game, const std::string& file)
{
    EXPECT_THAT(game.takeErrors(), testing::Contains(testing::HasSubstr(file)));
}

TEST(MissingFiles, ALevelThatCannotBeBuiltLeadsBackToAWorkingMap)
{
    for (const char* file : {"Levels/plate.png", "UI/level_common.ExportJson"}) {
        Game game;
        // The file must be gone before the first screen starts, or it might already have been
        // loaded.
        game.loseResource(file);
        game.start("map");
        waitForMap(game);
        tapLevel(game, 1);
        // Long enough for the hop of 0.8 seconds and the fade of one second, after which the level
        // is due.
        game.wait(2);
        expectErrorAbout(game, file);

        waitForMap(game);
        // The dialog proves two things: the map still answers, and the failed level has not
        // counted as finished.
        tapLevel(game, 2);
        EXPECT_THAT(textOf(game, "text"), testing::StartsWith("Sorry!"));
    }
}

TEST(MissingFiles, AStepWithoutItsToolsCanStillBeSkipped)
{
    // The first entry spells out its type so that the compiler can work out the list's; the bare
    // braces after it could not tell it alone.
    for (const auto& [level, table] : {std::pair{"level1", "Levels/Level1/level1_1_tools.csv"},
                                       {"level2", "Levels/Level2/level1_2_tools.csv"},
                                       {"level4", "Levels/Level4/level2_1_tools.csv"}}) {
        Game game;
        game.loseResource(table);
        game.start(level);
        game.wait(6); // Until the guide has gone.
        skipEveryStep(game);
        waitForMap(game);
        expectErrorAbout(game, table);
    }
}

TEST(MissingFiles, ANextStepThatCannotBeBuiltEndsTheLevelWithoutProgress)
{
    // The lost file belongs to the second step. The level therefore starts as usual and fails on
    // the way to that step, which must not be taken for a finished level.
    constexpr auto kCup = "Levels/Level1/bb/bb.ExportJson";
    Game game;
    game.loseResource(kCup);
    game.start("level1");
    passGuide(game, "level1-guide");
    skipStep(game);
    waitForMap(game);
    expectErrorAbout(game, kCup);
    EXPECT_EQ(SavedGame::progress(), 0);
}

TEST(MissingFiles, ALevelWithoutItsGuideIsPlayedToTheEndWithoutOne)
{
    constexpr auto kGuide = "UI/guide.ExportJson";
    Game game;
    game.loseResource(kGuide);
    game.start("level2");
    // As long as the guide would stay, so an advertisement that came by time alone would have been
    // counted.
    game.wait(6);
    EXPECT_EQ(AdsManager::getInstance()->timesRequested(ADS_TYPE_CROSSPROMO), 0) << "the advertisement follows a guide";
    skipEveryStep(game);
    waitForMap(game);
    expectErrorAbout(game, kGuide);
}

TEST(MissingFiles, AMiniGameThatCannotBeMadeLeavesTheChooserWorking)
{
    constexpr auto kLayout = "UI/miniui.ExportJson";
    Game game;
    game.loseResource(kLayout);
    game.start("chooser");
    for (const char* button : {"choose_1", "choose_2", "choose_3", "choose_4"}) {
        game.tap(button);
        // Stops at the first failure, since the next button can be touched only while the chooser
        // is there.
        ASSERT_TRUE(game.shown<MiniGamesScene>()) << button;
    }
    // Kept in a variable because two checks need the list and taking it empties it.
    const auto errors = game.takeErrors();
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(kLayout)));
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("mini-game 4 cannot be made")));
    leaveChooser(game);
    waitForMap(game);
}

TEST(MissingFiles, AStoryWithoutItsNextPageEndsOnTheMap)
{
    constexpr auto kPage = "story/story2/story2.ExportJson";
    Game game;
    game.loseResource(kPage);
    game.start("story");
    // Nothing is touched: page 1 runs its time, and the story must then move on by itself.
    waitForMap(game);
    expectErrorAbout(game, kPage);
}

TEST(MissingFiles, AStoryWithoutItsFirstPageIsPassedOver)
{
    constexpr auto kPage = "story/story1/story1.ExportJson";
    Game game;
    game.loseResource(kPage);
    // Begins at home because it is the play button that has to lead past the story.
    game.start("home");
    waitForHome(game);
    game.tap("btn_play");
    waitForMap(game);
    expectErrorAbout(game, kPage);
}

TEST(MissingFiles, AMapWithoutItsPlacesCanStillBeLeft)
{
    constexpr auto kMap = "MapScene/map.tmx";
    Game game;
    game.loseResource(kMap);
    game.start("map");
    // A whole map ignores this button during its run. Here it is touched without waiting for one
    // and has to work at once.
    game.tap("btn_home");
    game.waitFor<HomeScene>();
    expectErrorAbout(game, kMap);
}

} // namespace
