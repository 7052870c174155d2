#include "AudioHelper.h"
#include "FrontEnd/HomeScene.h"
#include "FrontEnd/LoadingScene.h"
#include "Sounds.h"
#include "engine/scene/Director.h"
#include "services/AdsManager.h"
#include "support/Game.h"

using namespace engine;

namespace {

TEST(Launch, TheLoadingScreenRunsItsDotsForFiveSecondsWhateverThePlayerDoes)
{
    Game game({.window = {1080, 2400}});
    game.start();
    EXPECT_EQ(View::get().getName(), "Wren");
    EXPECT_TRUE(isNear(game.shown("ui_loading.jpg")->getWorldCenter(), {320, 711.11f}));

    std::string dots;
    for (int beat = 0; beat < 11; ++beat) {
        dots += std::to_string(game.allShown("point.png").size());
        game.tap(Vec2{320, 480});
        game.pressBackKey();
        game.step(14);
    }
    EXPECT_EQ(dots, "01233012330");

    game.step(299 - 11 * 18);
    EXPECT_TRUE(game.shown<LoadingScene>());
    game.stage("loading");
    game.step();
    EXPECT_TRUE(game.shown<HomeScene>());
    EXPECT_FALSE(Director::get().isFading());
}

TEST(Launch, TheBackgroundStopsTimeAndSoundAndTheForegroundBringsBackTheMusic)
{
    Game game;
    View::get().setName("the host's own");
    game.start();
    EXPECT_EQ(View::get().getName(), "the host's own");
    AudioHelper::getInstance()->playMusic(sounds::kHomeMusic);
    AudioHelper::getInstance()->playSound(sounds::kButton, true);

    game.enterBackground();
    game.wait(10);
    EXPECT_TRUE(game.shown<LoadingScene>());
    EXPECT_FALSE(game.shown("point.png"));
    EXPECT_TRUE(Audio::get().isMusicPaused());

    game.enterForeground();
    game.wait(0.3f);
    EXPECT_TRUE(game.shown("point.png"));
    EXPECT_FALSE(Audio::get().isMusicPaused());
    EXPECT_EQ(game.musicStarts(), 1);
    EXPECT_TRUE(game.loopingSounds().empty());
    EXPECT_EQ(AdsManager::getInstance()->timesRequested(ADS_TYPE_CROSSPROMO), 1);
}

} // namespace
