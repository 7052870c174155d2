/*
 * Tests the map from its opening run, which starts at the last level and ends at the first, to the
 * ways off it: levels, store, album and home. Stored progress decides which level sparkles and
 * which look shut, so tests write it before the map is made. Most of them wait for the run to end
 * first, because levels and the home button do not answer before that. Lengths of time are
 * measured in clock steps, 60 to the second.
 */
#include "EncodedStorage.h"
#include "FrontEnd/MapScene.h"
#include "FrontEnd/ShopScene.h"
#include "LevelFramework/CustomLevelLayer.h"
#include "Sounds.h"
#include "StoredKeys.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "frontend/Screens.h"
#include "layers/VisibleRect.h"
#include "libs/vrk_extends/KWPopups.h"
#include "moves/ChooserMoves.h"
#include "moves/MapMoves.h"
#include "services/Analytics.h"
#include "services/NoStoreNotice.h"

#include <algorithm>

using namespace engine;
using namespaceKW::KWPopups;

namespace {

constexpr int kLevels = 6;

void openMap(Game& game)
{
    game.start("map");
    waitForMap(game);
}

/// The number of the level that sparkles, or 0.
int sparklingLevel(Harness& game)
{
    // Other particles may be on screen, so the parent's name decides. Tags count from 0, which
    // makes tag 3 level 4.
    for (ParticleSystem* particles : game.allShown<ParticleSystem>()) {
        if (particles->getParent()->getName().starts_with("level_"))
            return particles->getParent()->getTag() + 1;
    }
    return 0;
}

/// The numbers of the levels that are shown shut.
std::vector<int> lockedLevels(Harness& game)
{
    std::vector<int> locked;
    for (Sprite* cover : game.allShown<Sprite>("locked"))
        locked.push_back(cover->getParent()->getTag() + 1);
    // Scene order need not be level order, and the lists are compared item by item.
    std::ranges::sort(locked);
    return locked;
}

// A start beyond the last level gives an empty list, so levelsFrom(7) stands for a map with
// nothing shut.
std::vector<int> levelsFrom(int first)
{
    std::vector<int> levels;
    for (int level = first; level <= kLevels; ++level)
        levels.push_back(level);
    return levels;
}

using MapAtEveryShape = AtEveryShape;
INSTANTIATE_TEST_SUITE_P(, MapAtEveryShape, everyShape(), shapeName);

TEST_P(MapAtEveryShape, RunsDownToTheFirstLevelAndEveryOtherIsLocked)
{
    Game game({.window = GetParam()});
    game.start("map");
    // The run has barely begun here, so the top of the map is still in view. The hint arrow is
    // looked for once the run has ended at the bottom.
    EXPECT_TRUE(VisibleRect::getVisibleRect().contains(game.waitFor("level_6").getWorldCenter()));
    game.stage("map-top");
    waitForMap(game);
    game.stage("map-bottom");
    EXPECT_TRUE(VisibleRect::getVisibleRect().contains(game.waitFor("hint_arrow").getWorldCenter()));
    EXPECT_FALSE(game.shown("icon_album"));
    EXPECT_EQ(game.music(), sounds::kHomeMusic);
    EXPECT_EQ(Analytics::getInstance()->currentScreen(), "doctor1.0_map");
    EXPECT_EQ(AdsManager::getInstance()->timesRequested(ADS_TYPE_CROSSPROMO), 0);

    EXPECT_EQ(lockedLevels(game), levelsFrom(2));
    // The dialog must name the level that was touched, while its other picture stays that of level
    // 1.
    for (int level = 2; level <= kLevels; ++level) {
        tapLevel(game, level);
        EXPECT_EQ(textOf(game, "text"),
                  "Sorry!\n\n Please finish the previous level and then you can unlock the new level!");
        EXPECT_EQ(game.waitFor<ImageView>("level_first").getPictureName(), "MapScene/1.png");
        EXPECT_EQ(game.waitFor<ImageView>("level_locked").getPictureName(), format("MapScene/%d.png", level));
        if (level == 2)
            game.stage("map-gate");
        game.tap("btn_ok");
        ASSERT_FALSE(game.shown<KWPopups>());
        if (level == 4)
            game.stage("map-middle");
    }
}

TEST(Map, TheNextLevelSparklesAndTheLaterOnesLookShutWhateverIsStored)
{
    struct Case {
        const char* stored;
        int sparkling;
        int firstLocked;
    };
    // The level after the stored one sparkles and those beyond it are shut: with "3" level 4
    // sparkles, and 5 and 6 are shut. With "5" level 6 sparkles and nothing is left to shut. After
    // 6 nothing sparkles, and a number too big for an int counts the same way. A negative number
    // or plain text counts as nothing finished, so level 1 sparkles and the others are shut.
    const Case cases[] = {
        {"3", 4, 5}, {"5", 6, 7}, {"6", 0, 7}, {"-4", 1, 2}, {"fish", 1, 2}, {"99999999999999999999", 0, 7},
    };
    for (const auto& [stored, sparkling, firstLocked] : cases) {
        Game game;
        setEncodedStringForKey(storedKeys::kProgress, stored);
        openMap(game);
        EXPECT_EQ(sparklingLevel(game), sparkling) << stored;
        EXPECT_EQ(lockedLevels(game), levelsFrom(firstLocked)) << stored;
    }
}

TEST(Map, AnOpenLevelHopsUndisturbedAndIsEnteredWhichEndsTheHint)
{
    Game game;
    openMap(game);
    tapLevel(game, 1);
    // These two touches come during the hop and must open neither the dialog of a locked level nor
    // the store. The single button sound belongs to level 1.
    game.tap("level_2");
    game.tap("shop");
    EXPECT_FALSE(game.shown<KWPopups>() || game.shown<ShopScene>());
    EXPECT_EQ(game.timesHeard(sounds::kButton), 1);

    game.waitFor<CustomLevelLayer>();
    EXPECT_EQ(CustomLevelLayer::getCurrentLevelIndex(), 0);
    // A new map is made without finishing level 1: having entered it is enough to end the hint.
    replaceScreen(game, MapScene::create(ADS_TYPE_CROSSPROMO, false));
    waitForMap(game);
    EXPECT_FALSE(game.shown("hint_arrow"));
}

TEST(Map, AnOpenLevelHopsForAMomentAndFadesInOverASecond)
{
    Game game;
    openMap(game);
    Node& level = scrollMapTo(game, "level_1");
    const float ground = level.getPosition().y;
    game.tap(level);

    const auto hopStart = Clock::get().step() - 1; // The hop begins as the finger touches.
    float top = ground;
    // The condition is asked again while the game steps, so it also keeps the highest point of the
    // hop.
    game.waitUntil("the fade into the level", [&] {
        top = std::max(top, level.getPosition().y);
        return Director::get().isFading();
    });
    // 0.8 seconds are 48 steps; one step either way is allowed, as for the fade below.
    EXPECT_NEAR(Clock::get().step() - hopStart, 0.8 * 60, 1);
    EXPECT_NEAR(top - ground, 20, 1);

    const auto fadeStart = Clock::get().step();
    game.waitUntil("the level", [] { return !Director::get().isFading(); });
    EXPECT_NEAR(Clock::get().step() - fadeStart, 60, 1);
}

TEST(Map, OnlyTheBuildingsAnswerDuringTheRun)
{
    Game game;
    game.start("map");
    game.tap("level_6");
    game.tap("btn_home");
    EXPECT_FALSE(game.heard(sounds::kButton));

    const Node& clam = game.waitFor("shell");
    // The clam starts out of reach and rises as the map runs down. Touching it as soon as it
    // passes 100 keeps the touch within the run.
    game.waitUntil("the clam", [&] { return clam.getWorldCenter().y > 100; });
    game.tap(clam);
    EXPECT_TRUE(game.shown<NoStoreNotice>());
}

TEST(Map, TheStoreOpensOnTouchAndShieldsTheMapUntilItIsClosed)
{
    Game game;
    openMap(game);
    // The finger is still down when the store is looked for, so opening on release would fail
    // here.
    game.press(game.waitFor("shop").getWorldCenter());
    EXPECT_TRUE(game.shown<ShopScene>());
    game.release();
    waitForStore(game);
    game.stage("map-store");
    // The touch lands on level 1 behind the store, where an unshielded map would play the button
    // sound.
    game.tap(game.waitFor("level_1").toWorld({10, 20}));
    EXPECT_FALSE(game.heard(sounds::kButton));

    game.tap("btn_close");
    EXPECT_TRUE(game.heard(sounds::kPopupClose));
    tapLevel(game, 2);
    EXPECT_TRUE(game.shown<KWPopups>());
}

TEST(Map, AfterLevel6TheAlbumWobblesUntilItIsOpened)
{
    Game game;
    openMap(game);
    // A map without photos has no album icon to wobble, so one is saved before the map is made.
    savePhoto(game, "1_One.jpg");
    replaceScreen(game, MapScene::backFromLevel6(ADS_TYPE_INTERSTITIAL));
    waitForMap(game);
    EXPECT_EQ(AdsManager::getInstance()->timesRequested(ADS_TYPE_INTERSTITIAL), 1);
    const Node& album = game.waitFor("icon_album");
    game.waitUntil(
        "a wobble", [&] { return album.getRotation() > 5; }, 1);
    game.stage("map-album");

    openAlbum(game);
    game.tap("btn_back");
    // `album` still refers to the icon of the map that was left, so this needs the album to return
    // to that same map and not to a new one.
    game.waitFor<MapScene>();
    game.wait(0.3f);
    EXPECT_EQ(album.getRotation(), 0);
    EXPECT_EQ(game.musicStarts(), 1);
}

} // namespace
