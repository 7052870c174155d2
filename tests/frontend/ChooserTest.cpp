/*
 * Plays the store and the mini-game chooser as a player would: screens are shown, touched and
 * stepped, and the checks read texts, sounds, music and advertisement counts. Each case builds its
 * own Game, and the expected counts rely on it starting with an unused balance and no
 * advertisement requested. The balance reaches the chooser through storage, while the gems just
 * won are handed over when the scene is made.
 */
#include "EncodedStorage.h"
#include "FrontEnd/MiniGamesScene.h"
#include "FrontEnd/ShopScene.h"
#include "MiniGames/MiniGameLayer.h"
#include "SavedGame.h"
#include "Sounds.h"
#include "StoredKeys.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Notifications.h"
#include "frontend/Screens.h"
#include "moves/ChooserMoves.h"
#include "moves/MapMoves.h"
#include "services/AdsManager.h"
#include "services/Analytics.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

int crossPromotions()
{
    return AdsManager::getInstance()->timesRequested(ADS_TYPE_CROSSPROMO);
}

/// Every number that the balance shows on a chooser that follows a game.
std::vector<std::string> countAfterWinning(Game& game, int gems)
{
    // The new screen has had one frame by the time its text is first read, so the list begins with
    // the number the count starts from.
    replaceScreen(game, MiniGamesScene::createWithGem(gems));
    std::vector<std::string> shown{textOf(game, "text_gem")};
    // Comparing with the last entry keeps a number once however many frames it stays. A count that
    // has not ended after 90 frames shows up as a list cut short.
    for (int frame = 0; frame < 90; ++frame) {
        game.step();
        if (textOf(game, "text_gem") != shown.back())
            shown.push_back(textOf(game, "text_gem"));
    }
    return shown;
}

TEST(Store, ItsButtonsWorkOnceItHasLandedAndOnlyWhenReleasedOnThem)
{
    Game game;
    ShopScene* store = game.show(ShopScene::create());
    bool closed = false;
    store->setCloseCallback([&](ShopScene*) { closed = true; });
    // The store is still on its way in after 1.3 seconds, so this tap must go unheard.
    game.wait(1.3f);
    game.tap("btn_close");
    EXPECT_FALSE(game.heard(sounds::kPopupClose));

    waitForStore(game);
    // The finger goes down on the button and is lifted beside it: the sound plays on touch, but
    // the store stays open.
    game.drag(game.waitFor("btn_close").getWorldCenter(), {20, 20});
    EXPECT_TRUE(game.heard(sounds::kPopupClose));
    EXPECT_FALSE(closed);

    game.tap("btn_close");
    EXPECT_TRUE(closed);
    EXPECT_FALSE(game.shown<ShopScene>());
}

TEST(Chooser, ShowsACharacterOnEachCardAndLeadsBackToTheMap)
{
    Game game;
    // The first gems are a gift of the home screen, which this start passes by, so 120 is the
    // whole balance.
    SavedGame::addGems(120);
    game.start("chooser");
    waitForChooser(game);
    EXPECT_EQ(textOf(game, "text_gem"), "120");
    EXPECT_EQ(game.music(), "MiniGames/Sounds/if_only.mp3");
    EXPECT_TRUE(AdsManager::getInstance()->isShowing(ADS_TYPE_BANNER));
    EXPECT_EQ(crossPromotions(), 0);

    const auto characters = game.allShown<Armature>();
    EXPECT_EQ(characters.size(), 4u);
    for (const Armature* character : characters)
        EXPECT_TRUE(character->getParent()->containsWorldPoint(character->getWorldCenter()));

    int refreshes = 0;
    Notifications::get().observe(&game.scene(), "REFREASH_UI", [&](const Value&) { ++refreshes; });
    leaveChooser(game);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(game.music(), sounds::kHomeMusic);
    waitForMap(game);
}

TEST(Chooser, TheFirstGameStartsAtOnceAndTheOthersFadeIn)
{
    const struct {
        int index;
        const char* label;
        bool fades;
    } cases[] = {{0, "flappybird", false}, {3, "hitmice", true}};
    for (const auto& [index, label, fades] : cases) {
        Game game;
        game.start("chooser");
        // Buttons count from 1 and games from 0, so index 3 is choose_4.
        game.tap("choose_" + std::to_string(index + 1));
        EXPECT_TRUE(game.shown<MiniGameLayer>());
        EXPECT_EQ(MiniGameLayer::getCurrentGameIndex(), index);
        EXPECT_THAT(Analytics::getInstance()->currentScreen(), testing::HasSubstr(label));
        game.wait(0.9f);
        EXPECT_EQ(Director::get().isFading(), fades);
    }
}

TEST(Chooser, CountsTheWinningsUpToTheStoredBalance)
{
    // The count starts at the stored balance less the winnings and goes up by ten, with the last
    // step cut to fit: 125 - 25 = 100, then 110, 120, 125. The third balance is the largest 32-bit
    // int, where a full last step from 2147483642 would overflow. Text that is no number counts as
    // 0, and the 15 won do not take it below that.
    const struct {
        const char* stored;
        int won;
        std::vector<std::string> shown;
    } cases[] = {
        {"125", 25, {"100", "110", "120", "125"}},
        {"125", 0, {"125"}},
        {"2147483647", 15, {"2147483632", "2147483642", "2147483647"}},
        {"fish", 15, {"0"}},
    };
    for (const auto& [stored, won, shown] : cases) {
        Game game;
        setEncodedStringForKey(storedKeys::kGemBalance, stored);
        EXPECT_EQ(countAfterWinning(game, won), shown);
        EXPECT_EQ(crossPromotions(), won > 0 ? 1 : 0);
    }
}

} // namespace
