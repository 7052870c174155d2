/*
 * Covers the way from the loading screen through home and the story to the map. Much of it is
 * about timing: which touches count while an intro plays, right after another tap or during a
 * change of screen, and when the story turns its pages. Time moves on through the waits and
 * touches of the Game, so the seconds given here are game time and the margins can be as narrow as
 * a tenth.
 */
#include "EncodedStorage.h"
#include "FrontEnd/HomeScene.h"
#include "FrontEnd/MapScene.h"
#include "FrontEnd/ShopScene.h"
#include "FrontEnd/StoryScene.h"
#include "SavedGame.h"
#include "Sounds.h"
#include "StoredKeys.h"
#include "engine/armature/Armature.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/ui/Text.h"
#include "libs/vrk_extends/KWPopups.h"
#include "moves/IntroMoves.h"
#include "moves/MapMoves.h"
#include "services/AdsManager.h"
#include "services/Analytics.h"
#include "services/NoStoreNotice.h"
#include "support/Game.h"

#include <gmock/gmock.h>

using namespace engine;
using namespaceKW::KWPopups;
using testing::HasSubstr;

namespace {

std::string shownText(Harness& game)
{
    return game.waitFor<Text>("text").getString();
}

std::string voiceOf(int page)
{
    return "Sounds/story/story" + std::to_string(page) + ".mp3";
}

using Intro = AtEveryShape;
INSTANTIATE_TEST_SUITE_P(, Intro, everyShape(), shapeName);

TEST_P(Intro, LeadsFromLoadingThroughHomeAndStoryToTheMap)
{
    Game game({.window = GetParam()});
    game.start("loading");
    tapPlay(game);
    watchStory(game);

    game.waitFor<MapScene>();
    for (int page = 1; page <= 4; ++page)
        EXPECT_EQ(game.timesHeard(voiceOf(page)), 1) << page;
    // One start for the whole way means that the music plays on across the screens instead of
    // beginning again on each.
    EXPECT_EQ(game.musicStarts(), 1);
}

TEST(Home, PlaysItsIntroBeforeItOffersAnyButton)
{
    Game game;
    // Without a banner on show beforehand, the check that home hides it would pass for nothing.
    AdsManager::getInstance()->showAds(ADS_TYPE_BANNER);
    game.start("home");
    EXPECT_EQ(game.music(), sounds::kHomeMusic);
    EXPECT_FALSE(AdsManager::getInstance()->isShowing(ADS_TYPE_BANNER));

    game.wait(2.5f);
    EXPECT_EQ(AdsManager::getInstance()->timesRequested(ADS_TYPE_CROSSPROMO), 1);
    EXPECT_TRUE(game.heard("Sounds/StartPage/home_logo.mp3"));
    // At 2.5 seconds the intro still runs, so the touch must have no effect; two seconds later the
    // buttons are there.
    game.tap("btn_play");
    EXPECT_FALSE(game.heard("Sounds/StartPage/play.mp3"));
    EXPECT_FALSE(game.shown("btn_shop"));

    game.wait(2);
    EXPECT_TRUE(game.shown("btn_shop") && game.shown("btn_privacy") && game.shown("btn_rateus"));
    EXPECT_NEAR(game.shown("btn_play")->getScaleX(), 1.2f, 0.02f);
    EXPECT_EQ(game.shown<Armature>()->getMovement(), "idle");
}

TEST(Home, GivesTheFirstGemsOnlyOnce)
{
    Game game;
    game.start("home");
    EXPECT_EQ(SavedGame::gemBalance(), 20000);
    // The default of -1 would come back if nothing were stored, so "0" proves that the counter has
    // been written.
    EXPECT_EQ(getEncodedIntegerForKey(storedKeys::kSecondCounter, -1), "0");

    // A second gift would make 40007; the changed balance also shows that the stored one is not
    // reset to 20000.
    SavedGame::addGems(7);
    Director::get().replaceScene(HomeScene::createScene());
    game.step();
    EXPECT_EQ(SavedGame::gemBalance(), 20007);
}

TEST(Home, PlayWorksOnceAndSilencesTheShop)
{
    Game game;
    game.start("home");
    waitForHome(game);
    // After the first tap on play, neither a second one nor the shop may do anything while the
    // story is on its way.
    for (const char* button : {"btn_play", "btn_play", "btn_shop"})
        game.tap(button);

    EXPECT_EQ(game.timesHeard("Sounds/StartPage/play.mp3"), 1);
    EXPECT_TRUE(game.shown<ParticleSystem>());
    EXPECT_FALSE(game.shown<ShopScene>());
    game.waitFor<StoryScene>("", 1.6f);
}

TEST(Home, ButtonsOpenTheirPagesButNotInQuickSuccession)
{
    Game game;
    game.start("home");
    waitForHome(game);

    game.tap("btn_privacy");
    EXPECT_THAT(game.takeErrors(), testing::ElementsAre(HasSubstr("showPrivacyPage"))) << "there is no Java side";
    // This tap follows the last one too closely and is dropped. After half a second the same
    // button works.
    game.tap("btn_rateus");
    EXPECT_FALSE(game.shown<NoStoreNotice>());

    game.wait(0.5f);
    game.tap("btn_rateus");
    game.tap(game.waitFor<NoStoreNotice>());
    game.wait(0.5f);
    game.tap("btn_shop");
    EXPECT_TRUE(game.shown<ShopScene>());
}

TEST(Home, BackKeyAsksOnceBeforeQuitting)
{
    Game game;
    game.start("home");
    game.pressBackKey();
    game.pressBackKey();
    EXPECT_EQ(game.allShown<KWPopups>().size(), 1u);
    EXPECT_EQ(shownText(game), "Are you sure you want to exit the game?");

    game.tap("btn_no");
    EXPECT_FALSE(game.shown<KWPopups>());
    EXPECT_FALSE(Director::get().isQuitting());
    EXPECT_NE(Analytics::getInstance()->currentScreen(), "");

    quitFromHome(game);
    EXPECT_TRUE(Director::get().isQuitting());
    EXPECT_EQ(Analytics::getInstance()->currentScreen(), "");
}

TEST(Story, PagesTurnByThemselvesAndTheLastStaysLonger)
{
    Game game;
    game.start("story");
    // Each page has a word that tells it from the others. The text is checked a tenth of a second
    // before the page is due to turn, at 5.9, 11.9, 17.9 and 24.9 seconds, so a page that turns
    // early is caught at once and the map must follow soon after 25.
    const std::pair<const char*, float> pages[] = {{"storm", 6}, {"drowning", 6}, {"remember", 6}, {"Doctor", 7}};
    for (const auto& [word, seconds] : pages) {
        game.wait(seconds - 0.1f);
        EXPECT_THAT(shownText(game), HasSubstr(word));
        game.wait(0.1f);
    }
    game.waitFor<MapScene>("", 1);
}

TEST(Story, SkipTurnsOnePageWithAClickAndStopsItsVoiceAndTimer)
{
    Game game;
    game.start("story");
    // Page 1 would turn by itself at 6 seconds. The second tap lands on the same spot and must not
    // skip page 2 as well.
    game.wait(5.8f);
    const Vec2 skip = game.waitFor("btn_skip").getWorldCenter();
    game.tap(skip);
    game.tap(skip);

    EXPECT_TRUE(game.wasCutOff(voiceOf(1)));
    EXPECT_EQ(game.timesHeard(sounds::kButton), 1);
    EXPECT_FALSE(game.wasCutOff(sounds::kButton));
    // This passes the moment at which page 1 was due to turn. Had its timer lived on, page 3 would
    // be showing by now and the voice of page 2 would have been cut off.
    game.wait(2);
    EXPECT_THAT(shownText(game), HasSubstr("drowning"));
    EXPECT_FALSE(game.wasCutOff(voiceOf(2)));
}

TEST(Story, EveryVisitStartsAtTheFirstPage)
{
    Game game;
    game.start("story");
    // The first visit ends on a later page, so a page number kept between visits would show up in
    // the second.
    skipStory(game);
    waitForMap(game);
    game.tap("btn_home");
    tapPlay(game);

    EXPECT_THAT(shownText(game), HasSubstr("storm"));
    EXPECT_EQ(game.timesLogged("screen doctor1.0_noncore_story"), 2) << "only the first page reports itself";
}

} // namespace
