/*
 * Makes one unbroken journey through the front end for each window shape: launch, story, map,
 * album, store, chooser, back to the map, home and out. The order matters, because later checks
 * rest on earlier steps, such as the gems given at home that the chooser shows as 20000.
 */
#include "FrontEnd/MapScene.h"
#include "Sounds.h"
#include "frontend/Screens.h"
#include "moves/ChooserMoves.h"
#include "moves/IntroMoves.h"
#include "moves/MapMoves.h"
#include "services/Analytics.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

using FrontEnd = AtEveryShape;
INSTANTIATE_TEST_SUITE_P(, FrontEnd, everyShape(), shapeName);

TEST_P(FrontEnd, PlaysFromLaunchThroughEveryScreenToTheExitDialog)
{
    Game game({.window = GetParam()});
    // The album takes its titles from the file names: "1_One.jpg" is shown as "  One", without
    // number and extension.
    for (const char* photo : {"1_One.jpg", "2_Two.jpg", "3_Three.jpg"})
        Image(64, 96, {255, 200, 220}).save(files::writableFolder() + photo);
    game.start();
    tapPlay(game);
    watchStory(game);

    waitForMap(game);
    tapLevel(game, 2);
    EXPECT_THAT(textOf(game, "text"), testing::StartsWith("Sorry!"));
    game.tap("btn_ok");

    EXPECT_EQ(textOf(game, "text_number"), "3");
    openAlbum(game);
    std::vector<std::string> titles;
    for (int page = 0; page < 3; ++page) {
        titles.push_back(textOf(game, "text_name"));
        game.tap("btn_next");
    }
    EXPECT_THAT(titles, testing::UnorderedElementsAre("  One", "  Two", "  Three"));
    game.tap("btn_back");

    tapShopBuilding(game);
    goToChooser(game);
    EXPECT_EQ(textOf(game, "text_gem"), "20000");
    leaveChooser(game);
    EXPECT_TRUE(game.shown<MapScene>());
    // The store opened by the building must be gone too.
    EXPECT_FALSE(game.shown("btn_get"));
    EXPECT_EQ(game.music(), sounds::kHomeMusic);

    game.tap("btn_home");
    quitFromHome(game);
    EXPECT_TRUE(Director::get().isQuitting());
    EXPECT_EQ(Analytics::getInstance()->currentScreen(), "");
}

} // namespace
