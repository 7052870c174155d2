/*
 * Checks the loading screen: how long it lasts, that home takes over without a visible jump, and
 * what happens when the app goes to the background. Frames are counted exactly, at 60 to the
 * second, so a change to its length or to the rhythm of its dots means new numbers here.
 */
#include "AudioHelper.h"
#include "FrontEnd/HomeScene.h"
#include "FrontEnd/LoadingScene.h"
#include "Sounds.h"
#include "engine/scene/Director.h"
#include "services/AdsManager.h"
#include "support/Game.h"
#include "support/Pictures.h"

using namespace engine;

namespace {

TEST(Launch, TheLoadingScreenRunsItsDotsForFiveSecondsWhateverThePlayerDoes)
{
    Game game({.window = {1080, 2400}});
    game.start();
    EXPECT_EQ(View::get().getName(), "Wren");
    // The design is 640 wide, so this window is scaled by 1080 / 640 = 1.6875. Its height is then
    // 2400 / 1.6875 = 1422.22, and half of that is 711.11.
    EXPECT_TRUE(isNear(game.shown("ui_loading.jpg")->getWorldCenter(), {320, 711.11f}));

    std::string dots;
    for (int beat = 0; beat < 11; ++beat) {
        dots += std::to_string(game.allShown("point.png").size());
        game.tap(Vec2{320, 480});
        game.pressBackKey();
        game.step(14);
    }
    EXPECT_EQ(dots, "01233012330");

    // A beat takes 18 frames, 14 stepped and 4 spent on the touch and the key. Eleven make 198,
    // and 101 more lead to frame 299, the last before home.
    game.step(299 - 11 * 18);
    EXPECT_TRUE(game.shown<LoadingScene>());
    game.stage("loading");
    game.step();
    EXPECT_TRUE(game.shown<HomeScene>());
    EXPECT_FALSE(Director::get().isFading());
}

/// The share of the window, outside `except`, whose colour changed between the two pictures.
float changedShare(const Image& before, const Image& after, Rect except)
{
    // Both pictures must have the same size, and `except` must leave at least one pixel, as the
    // result is divided by their number.
    int changed = 0;
    int compared = 0;
    for (int y = 0; y < before.getHeight(); ++y) {
        for (int x = 0; x < before.getWidth(); ++x) {
            // Picture rows count from the top and the world from the bottom. The halves aim at the
            // middle of the pixel: in a picture 100 high, row 0 lies at 99.5.
            const Vec2 point{x + 0.5f, before.getHeight() - y - 0.5f};
            if (except.contains(point))
                continue;
            ++compared;
            changed += !looksLike(before.at(x, y), after.at(x, y), 40);
        }
    }
    return static_cast<float>(changed) / static_cast<float>(compared);
}

using LaunchAtEveryShape = AtEveryShape;
INSTANTIATE_TEST_SUITE_P(, LaunchAtEveryShape, everyShape(), shapeName);

TEST_P(LaunchAtEveryShape, TheHomeScreenCarriesOnFromTheLoadingPicture)
{
    Game game({.window = GetParam()});
    game.start();
    game.step(299);
    ASSERT_TRUE(game.shown<LoadingScene>());
    // The caption goes with the loading scene, so its box is taken while it is still there.
    const Rect caption = game.waitFor("loading.png").getWorldBox();
    const Image loading = game.screenshot();

    game.step();
    ASSERT_TRUE(game.shown<HomeScene>());
    // Only the caption and its dots go, and what has begun to move has moved by a frame.
    EXPECT_LT(changedShare(loading, game.screenshot(), caption), 0.01f);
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
    // Ten seconds are twice the life of the loading screen, yet it must still be there without its
    // first dot.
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
