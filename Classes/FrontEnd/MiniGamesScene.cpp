/*
 * Lets the player choose a mini-game and, after a game that won gems, counts them into the balance
 * on show. initAsync queues the sheets and armatures behind the loading overlay, and init builds
 * the screen when it closes. The table kChoices ties each button to its character and, by
 * position, to the index of its game. Armatures that a game needs too outlive this screen, and are
 * dropped by the next chooser or by leave. The pictures decoded ahead are held by a service until
 * leave clears them.
 */
#include "FrontEnd/MiniGamesScene.h"

#include "AdapterScreen.h"
#include "AudioHelper.h"
#include "EventHelper.h"
#include "FrontEnd/LoadingOverlay.h"
#include "MiniGames/MiniGameLayer.h"
#include "Navigation.h"
#include "Notices.h"
#include "SavedGame.h"
#include "Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Notifications.h"
#include "engine/ui/Text.h"
#include "layers/VisibleRect.h"
#include "libs/vrk_extends/KWUtility.h"

#include <array>

using namespace engine;

namespace {

constexpr auto kLayout = "UI/minichoose.ExportJson";
constexpr std::array kSheets{"UI/0018_Doctor_Ui0.plist", "UI/0018_Doctor_Ui1.plist", "MiniGames/mini_public.plist"};
constexpr Color kSky{179, 254, 255, 255};

constexpr int kClouds = 4;
constexpr int kCloudZ = 50;
constexpr int kQuickestCrossing = 6;
constexpr int kSlowestCrossing = 10;

constexpr auto kGemPicture = "Levels/coins_1.png";
constexpr auto kGemTrail = "MiniGames/particles/coin_fly.plist";
constexpr int kGemZ = 101;
constexpr float kGemFlight = 0.5f;
constexpr Vec2 kBalanceFromTop{-40, -40};
constexpr float kWiggleSeconds = 0.15f;
constexpr Vec2 kWiggle{40, 0};
constexpr int kGemsPerCount = 10;
constexpr float kCountSeconds = 0.1f;

constexpr int kCharacterZ = 200;

/// A game's button, and the character that performs on it.
struct Choice {
    // Looked up in the layout to place the character, and compared with the sender's name to find
    // the game.
    const char* button;
    const char* file;
    const char* armature;
    /// Null for the armature's first.
    const char* movement;
    /// The game plays with this armature too, and counts on the chooser having loaded it.
    bool usedInGame;
    float scale;
    Vec2 anchor;
    /// Where it stands in the button: a share of the height, and then some points up.
    float height;
    // Added after the share of the height: in a button 200 high, 0.5 and -30 place the anchor at
    // 70, and 0.5 and 30 at 130. Negative values lower it.
    float raise;
    // Length of the fade into the game. Zero also makes loadFirstPictures decode that game's first
    // pictures in advance, as no fade covers the wait.
    float fadeSeconds;
};

/// In the order of the games' indices.
constexpr std::array<Choice, 4> kChoices{{
    {"choose_1", "MiniGames/SuperMan/SuperMan.ExportJson", "SuperMan", "SuperMan_Flying", true, 0.6f, anchor::kTop, 1,
     0, 0},
    {"choose_2", "MiniGames/Animation/Animation_frog/Animation_frog.ExportJson", "Animation_frog", nullptr, false, 1,
     anchor::kBottom, 0.5f, -30, 1},
    {"choose_3", "MiniGames/Animation/Animation_unify/Animation_unify.ExportJson", "Animation_unify", nullptr, false, 1,
     anchor::kTop, 1, -20, 1},
    {"choose_4", "MiniGames/Mouse/Whac_A_Mole/Whac_A_Mole.ExportJson", "Whac_A_Mole", "A_appear", true, 0.6f,
     anchor::kCenter, 0.5f, 30, 1},
}};

/// What the games that come without a fade show first, decoded while the player chooses. It stays while the player is
/// among the mini-games, so that it is decoded once, and not again each time the chooser comes back.
struct FirstPictures {
    std::vector<Ref<Texture>> textures;
};

// The references kept in the service make this a single load per stay: a chooser that comes back
// from a game finds the list filled and returns.
void loadFirstPictures()
{
    std::vector<Ref<Texture>>& kept = service<FirstPictures>().textures;
    if (!kept.empty())
        return;
    kept = TextureCache::get().loadDuring([] {
        for (int index = 0; index < std::ssize(kChoices); ++index) {
            if (kChoices[index].fadeSeconds == 0)
                MiniGameLayer::loadFirstPictures(index);
        }
    });
}

void dropArmatures(bool usedInGame)
{
    for (const Choice& choice : kChoices) {
        if (choice.usedInGame == usedInGame)
            ArmatureLibrary::get().drop(choice.file);
    }
}

} // namespace

// Clears out all the characters before initAsync queues them afresh, including those the previous
// chooser's destructor left loaded for a game.
MiniGamesScene::MiniGamesScene(int gemsWon) : gemsWon(gemsWon)
{
    for (const Choice& choice : kChoices)
        ArmatureLibrary::get().drop(choice.file);
}

// Leaves the armatures marked usedInGame loaded, because this also runs when a game replaces the
// chooser and goes on to play with them.
MiniGamesScene::~MiniGamesScene()
{
    dropArmatures(false);
}

Scene* MiniGamesScene::createScene()
{
    return Scene::holding(create());
}

void navigation::backToChooser(int gemsWon, float fadeSeconds)
{
    Director::get().replaceScene(Scene::holding(MiniGamesScene::createWithGem(gemsWon)), fadeSeconds);
}

MiniGamesScene* MiniGamesScene::createWithGem(int gemsWon)
{
    auto* chooser = make<MiniGamesScene>(gemsWon);
    return chooser->initAsync() ? chooser : nullptr;
}

bool MiniGamesScene::initAsync()
{
    ScreenLoads loads{{kSheets.begin(), kSheets.end()}, {}, {}};
    for (const Choice& choice : kChoices)
        loads.armatureFiles.push_back(choice.file);
    // The advertisement goes only with a return that brought gems; a chooser opened without them
    // just loads.
    if (gemsWon > 0)
        loads.advertisement = ADS_TYPE_CROSSPROMO;
    return KWWidgetLayer::initAsync() && loadBehindOverlay(*this, loads, [this] { init(); });
}

bool MiniGamesScene::init()
{
    if (!initWidget(kLayout))
        return false;
    addToBgLayer(ColorLayer::create(kSky));
    gemLabel = find<Text>("text_gem");
    if (!gemLabel)
        return false;

    // The saved balance already contains the gems won, so the label starts lower and is counted up
    // to it. With 20050 saved and 25 won it starts at 20025. The lower bound of 0 covers a balance
    // smaller than the win.
    gemBalance = SavedGame::gemBalance();
    shownGems = std::max(gemBalance - gemsWon, 0);
    gemLabel->setString(std::to_string(shownGems));

    initCloud();
    // Draws on the armatures the overlay has loaded, which is why init must not run before it
    // closes.
    initAnimations();
    loadFirstPictures();
    if (gemsWon > 0)
        playGemAniamtion();
    AudioHelper::getInstance()->playMusic(sounds::kMiniGameMusic);
    AdsManager::getInstance()->showAds(ADS_TYPE_BANNER);
    return true;
}

void MiniGamesScene::initCloud()
{
    const Size window = VisibleRect::visibleSize();
    for (int row = 0; row < kClouds; ++row) {
        Sprite* cloud = Sprite::createWithFrame("cloud.png");
        if (!cloud)
            return;
        const bool fromLeft = row % 2 == 0;
        // Spreads the rows evenly down the window: clouds 100 high in a window of 960 lie 100,
        // 340, 580 and 820 below the top. Even rows start at the left edge and odd ones at the
        // right.
        const float depth = cloud->getContentSize().height + row * window.height / kClouds;
        cloud->setPosition({(fromLeft ? VisibleRect::left() : VisibleRect::right()).x, VisibleRect::top().y - depth});
        const float seconds = namespaceKW::KWUtility::getRandNum(kQuickestCrossing, kSlowestCrossing);
        cloud->run(forever(moveAndBack(seconds, {fromLeft ? window.width : -window.width, 0})));
        addToBgLayer(cloud, kCloudZ);
    }
}

void MiniGamesScene::initAnimations()
{
    for (const Choice& choice : kChoices) {
        Widget* button = findUIChildByName(choice.button);
        Armature* character = button ? Armature::create(choice.armature) : nullptr;
        // A missing button or armature costs only that character; the other choices are still set
        // up.
        if (!character)
            continue;
        if (choice.movement)
            character->play(choice.movement);
        else
            character->play(0);
        const Size size = button->getContentSize();
        character->setScale(choice.scale);
        character->setAnchor(choice.anchor);
        character->setPosition({size.width / 2, size.height * choice.height + choice.raise});
        button->addChild(character, kCharacterZ);
    }
}

void MiniGamesScene::playGemAniamtion()
{
    Sprite* gem = Sprite::create(kGemPicture);
    if (!gem) {
        // Without the flying gem the count starts at once, so the label still arrives at the full
        // balance.
        changeGemText();
        return;
    }
    if (auto* trail = ParticleSystem::create(kGemTrail)) {
        trail->setPosition(_G_GetCenterOfNode(gem));
        gem->addChild(trail);
    }
    gem->setPosition(VisibleRect::center());
    // The sideways wiggle runs alongside the flight to the balance, and ends when the sequence
    // below removes the gem. Counting begins on arrival and is timed by this screen, not by the
    // gem, so it goes on after the removal.
    gem->run(forever(sequence(moveAndBack(kWiggleSeconds, kWiggle), moveAndBack(kWiggleSeconds, -kWiggle))));
    gem->run(sequence(moveTo(kGemFlight, VisibleRect::top() + kBalanceFromTop), call([this] { changeGemText(); }),
                      removeSelf()));
    addChild(gem, kGemZ);
}

void MiniGamesScene::changeGemText()
{
    // Adds 10 at a time, or what is left if that is less: from 20025 to 20050 the label shows
    // 20035, 20045 and 20050, a tenth of a second apart. Capping the step keeps it from
    // overshooting, and the test below then ends the chain.
    shownGems += std::min(kGemsPerCount, gemBalance - shownGems);
    gemLabel->setString(std::to_string(shownGems));
    if (shownGems < gemBalance)
        runAfter(kCountSeconds, [this] { changeGemText(); });
}

void MiniGamesScene::uiButtonCallback(Widget* sender, TouchEvent event)
{
    if (event != TouchEvent::Ended)
        return;
    playSound(sounds::kButton);
    if (sender->getName() == "btn_back")
        return leave();
    for (int index = 0; index < std::ssize(kChoices); ++index) {
        // The position in the table is the game's index, so reordering kChoices would start
        // different games.
        if (sender->getName() == kChoices[index].button)
            startGame(index);
    }
}

void MiniGamesScene::startGame(int index)
{
    EventHelper::sendEvent(EVENT_TYPE_MINIGAME, index);
    // Without the game the player stays here, where every button still works.
    Scene* game = MiniGameLayer::createScene(index);
    if (!game)
        return logError("mini-game %d cannot be made", index + 1);
    // Replacing the scene destroys this chooser, so a game returns through
    // navigation::backToChooser, which makes a new one with the gems won.
    Director::get().replaceScene(game, kChoices[index].fadeSeconds);
}

// Drops what the destructor spares, since no game follows that would need it. The chooser is
// popped, not replaced, so the screen beneath comes back; it is told to refresh first, and the
// home music takes over from that of the mini-games.
void MiniGamesScene::leave()
{
    dropArmatures(true);
    service<FirstPictures>().textures.clear();
    Notifications::get().post(notices::kRefreshUi);
    Director::get().popScene();
    AudioHelper::getInstance()->playMusic(sounds::kHomeMusic);
}
