/*
 * Tests what lies on top of a screen: the splash, the notice shown in place of store pages, and
 * the button for more games. The fixture puts a listening layer beneath them, and each touch or
 * back key that gets through to it counts as a leak. Splash tests start loads, let frames pass and
 * check when, and whether, the close callback ran.
 */
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "services/NoStoreNotice.h"
#include "services/QDRMoreGameButton.h"
#include "services/QDRMoreGameManager.h"
#include "services/SplashScreen.h"
#include "support/Harness.h"

using namespace engine;

namespace {

constexpr auto kSplash = "UI/splash.ExportJson";
constexpr auto kSheet = "Levels/universal_images.plist";
constexpr Vec2 kMiddle{320, 480};

struct OverlaysTest : testing::Test {
    /// The touches and back keys that reached the screen beneath.
    int leaks = 0;
    int closings = 0;
    Harness harness;

    OverlaysTest()
    {
        RZLayer* screen = harness.show(create<RZLayer>());
        screen->addTouchListener({.began = [this](const Touch&) { return ++leaks, true; }});
        screen->setBackFunc([this] { return ++leaks, true; });
    }
    SplashScreen* showSplash(std::optional<ADS_TYPE> advertisement = {})
    {
        SplashScreen* splash = harness.show(SplashScreen::create(kSplash, advertisement));
        // A splash has one callback, so a test that sets its own replaces this counter.
        splash->setCloseCallback([this] { ++closings; });
        return splash;
    }
};

TEST_F(OverlaysTest, TheSplashCoversTheScreenUntilItsLoadsHaveArrived)
{
    SplashScreen* splash = showSplash();
    splash->loadImageAsync(kSheet);
    // Counts the closing only if the sheet's frames are already in the cache, which proves that
    // the splash waited for its load.
    splash->setCloseCallback([&] { closings += SpriteFrameCache::get().has("arrow.png"); });
    harness.stage("splash");
    harness.press(kMiddle);
    harness.waitForNo<SplashScreen>();
    harness.wait(1);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(leaks, 0);
}

TEST_F(OverlaysTest, NeitherAnAdvertisementNorAFailedLoadHoldsTheSplashUp)
{
    showSplash(ADS_TYPE_INTERSTITIAL);
    SplashScreen* failing = showSplash();
    failing->loadImageAsync("missing.plist");
    failing->loadArmatureFileAsync("missing.ExportJson");
    harness.waitForNo<SplashScreen>({}, 1);
    // Both splashes close: one had an advertisement requested, the other had two loads that failed
    // with one error each.
    EXPECT_EQ(closings, 2);
    EXPECT_EQ(harness.takeErrors().size(), 2u);
    EXPECT_EQ(AdsManager::getInstance()->timesRequested(ADS_TYPE_INTERSTITIAL), 1);
}

TEST_F(OverlaysTest, ASplashWhoseLoadsArriveWhileItsSceneFadesInDecodesNoneOfItsLook)
{
    TextureCache::get().setDecodesOnDemand(false);
    // Lets pending work finish before memory is measured.
    harness.step();
    const std::size_t before = Texture::getResidentBytes();
    Scene* next = Scene::create();
    auto* splash = SplashScreen::create(kSplash);
    next->addChild(splash);
    splash->loadImageAsync(kSheet);
    Director::get().replaceScene(next, 1);
    // The fade lasts a second, so the splash goes while its scene is still coming in. Its own
    // pictures need not be decoded by then, and the growth must stay below 4 << 20 bytes, or 4
    // MiB.
    harness.waitForNo<SplashScreen>({}, 0.4f);
    EXPECT_LT(Texture::getResidentBytes() - before, 4u << 20) << "more than the sheet was decoded";
}

TEST_F(OverlaysTest, ASplashThatGoesEarlyNeverCallsBack)
{
    SplashScreen* splash = showSplash();
    splash->loadImageAsync(kSheet);
    splash->removeFromParent();
    harness.wait(1);
    // The load may still arrive after the removal, but the splash must not report a closing any
    // more.
    EXPECT_EQ(closings, 0);
}

TEST_F(OverlaysTest, TheStorePagesShowOneNoticeThatATapOrTheBackKeyCloses)
{
    QDRInternalLibManager::getInstance()->rateUs();
    QDRInternalLibManager::getInstance()->showMoreGames();
    harness.wait(0.5f);
    harness.stage("no-store");
    // Two requests in a row share a single notice instead of stacking two.
    EXPECT_EQ(harness.allShown<NoStoreNotice>().size(), 1u);
    harness.tap(kMiddle);
    EXPECT_FALSE(harness.shown<NoStoreNotice>());

    QDRMoreGameManager::getInstance()->show();
    harness.waitFor<NoStoreNotice>();
    harness.pressBackKey();
    EXPECT_FALSE(harness.shown<NoStoreNotice>());
    EXPECT_EQ(leaks, 0);
}

TEST_F(OverlaysTest, TheMoreGamesButtonAnswersOnlyOnceItIsShown)
{
    int clicks = 0;
    QDRMoreGameButton* button = harness.show(QDRMoreGameButton::create());
    button->setPosition(kMiddle);
    button->setClickCall([&] { ++clicks; });
    harness.tap(kMiddle);
    EXPECT_EQ(clicks, 0);
    // The button starts out hidden, so adding it to the scene is not enough to make it react.
    button->setVisible(true);
    harness.tap(kMiddle);
    EXPECT_EQ(clicks, 1);
}

} // namespace
