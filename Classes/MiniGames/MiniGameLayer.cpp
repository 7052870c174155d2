/*
 * Takes a mini-game through its round, from its making to the finish panel. The index of the
 * current game lives in a shared service, where the tips, the saved record and a restart find it.
 * initWithUI() leaves the game paused under the tips; closing them resumes it and calls
 * gameStart(). finishGame() stops and records the round, popupFinishLayer() opens the panel, and
 * each does its work once.
 */
#include "MiniGames/MiniGameLayer.h"

#include "EventHelper.h"
#include "MiniGames/MiniFinishLayer.h"
#include "MiniGames/MiniPauseLayer.h"
#include "MiniGames/MiniTipsLayer.h"
#include "Navigation.h"
#include "Notices.h"
#include "SavedGame.h"
#include "Sounds.h"
#include "ZOrder.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/scene/Director.h"
#include "engine/scene/Notifications.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr auto kLayout = "UI/miniui.ExportJson";
constexpr auto kGameOverSound = "MiniGames/Sounds/gameover.mp3";
constexpr float kRestartFade = 0.5f;

struct CurrentGame {
    int currentGameIndex = 0;
};

MiniGameLayer* makeGame(int index)
{
    // Must be set before the game is made, because initWithUI() reads it to choose the tips.
    service<CurrentGame>().currentGameIndex = index;
    return createMiniGameLayer(index);
}

Scene* sceneFor(MiniGameLayer* game)
{
    if (!game)
        return nullptr;
    Scene* scene = game->needPhysicsScene() ? PhysicsScene::create() : Scene::create();
    scene->addChild(game);
    return scene;
}

void applicationWillEnterForeground()
{
    EventHelper::sendEvent(EVENT_TYPE_MINIGAME, MiniGameLayer::getCurrentGameIndex());
}

} // namespace

// An index outside the range gives the nearest game at its end. createSceneOf() takes its index as
// it is.
MiniGameLayer* MiniGameLayer::getGameLayer(int index)
{
    return makeGame(std::clamp<int>(index, kFlyingGame, kMoleGame));
}

Scene* MiniGameLayer::createScene(int index)
{
    return sceneFor(getGameLayer(index));
}

Scene* MiniGameLayer::createSceneOf(MiniGameIndex index)
{
    return sceneFor(makeGame(index));
}

void MiniGameLayer::loadFirstPictures(int index)
{
    loadLayout(kLayout);
    MiniTipsLayer::loadPictures(index);
    loadGamesFirstPictures(index);
}

int MiniGameLayer::getCurrentGameIndex()
{
    return service<CurrentGame>().currentGameIndex;
}

// The layout name passed in is ignored, as the mini-games share one layout.
bool MiniGameLayer::initWithUI(const std::string&, bool useTimer)
{
    if (!BaseGameLayer::initWithUI(kLayout, useTimer))
        return false;
    timerText = find<Text>("text_timer");
    scoreText = find<Text>("text_score");
    MiniTipsLayer* tips = MiniTipsLayer::create(getCurrentGameIndex());
    if (!timerText || !scoreText || !tips)
        return false;

    gameTime = getGameTime();
    refreshTimeText();
    refreshScoreText();
    tips->setCloseCallback([this](auto*) { onTipsLayerClosed(); });
    addChild(tips, zorder::kPopup);
    // This reaches a game's own override while its init() has yet to make its nodes, so an
    // override must cope with members that are still null.
    pauseGame();
    AudioHelper::getInstance()->playMusic(sounds::kMiniGameMusic);
    return true;
}

void MiniGameLayer::onEnter()
{
    BaseGameLayer::onEnter();
    Notifications& notifications = Notifications::get();
    notifications.observe(this, notices::kEnteredForeground, [](const Value&) { applicationWillEnterForeground(); });
    notifications.observe(this, notices::kSplashShown, [this](const Value& payload) { spashShow(payload); });
}

void MiniGameLayer::onExit()
{
    for (const char* name : {notices::kEnteredForeground, notices::kSplashShown})
        Notifications::get().stopObserving(this, name);
    // Set only by leaveForChooser(). A restart keeps the sounds and armatures, since the next
    // round needs them again.
    if (exitToChooser)
        releaseAssets();
    BaseGameLayer::onExit();
}

void MiniGameLayer::onTipsLayerClosed()
{
    // Each game ends on this sound, in the frame that the finish panel opens.
    preloadSounds({kGameOverSound});
    // Comes before started is set, so an override of resumeGame() can tell this first start from
    // the end of a pause.
    resumeGame();
    started = true;
    gameStart();
}

void MiniGameLayer::timeUpdate(float)
{
    --gameTime;
    refreshTimeText();
    // Runs before the check for the end, so the last second still counts towards the score.
    onSecondPlayed();
    if (!isGameSuccess()) {
        gameOver();
        popupFinishLayer();
    }
}

// Wraps the game's handlers so that a pause cuts them off. A touch that ends during a pause is
// passed on as cancelled, which lets a game drop what the touch had begun. The began handler must
// be given, since it is called unchecked; the moved, ended and cancelled ones may be empty.
void MiniGameLayer::setTouchEnable(TouchListener listener)
{
    // The pause holds only the listeners of this layer itself, not those of its sub-layers.
    getContentLayer()->addTouchListener({
        .began = [this, listener](const Touch& touch) { return !paused && listener.began(touch); },
        .moved =
            [this, listener](const Touch& touch) {
                if (!paused && listener.moved)
                    listener.moved(touch);
            },
        .ended =
            [this, listener](const Touch& touch) {
                if (const auto& handler = paused ? listener.cancelled : listener.ended)
                    handler(touch);
            },
        .cancelled = listener.cancelled,
    });
}

void MiniGameLayer::uiButtonCallback(Widget* sender, TouchEvent event)
{
    if (event != TouchEvent::Ended || sender->getName() != "btn_pause" || finished)
        return;
    pauseGame();
    addChild(MiniPauseLayer::create(this), zorder::kPopup);
}

void MiniGameLayer::spashShow(const Value& payload)
{
    const bool* showing = std::get_if<bool>(&payload);
    if (!showing)
        return;
    if (*showing)
        Audio::get().pauseMusic();
    else
        Audio::get().resumeMusic();
    // The end of a splash must not set a paused game going.
    setPaused(*showing || paused);
    setActionsPaused(*showing);
}

void MiniGameLayer::finishGame()
{
    // Later calls return here, so a round is recorded once.
    if (std::exchange(finished, true))
        return;
    // Cleared before the pause, so that an override of pauseGame() can tell the end from a pause.
    // SuperMan uses this to let the hero fall on.
    started = false;
    pauseGame();
    setTimeUpdateEnable(false);
    uiRoot->setEnabled(false);
    SavedGame::recordGame(getCurrentGameIndex(), getCurrency(), score);
}

void MiniGameLayer::popupFinishLayer()
{
    // The panel can be asked for twice: when time runs out in the flying game, the hero may still
    // fall to the ground, and hitGround() asks again.
    if (std::exchange(finishShown, true))
        return;
    playSound(kGameOverSound);
    addChild(MiniFinishLayer::create(this), zorder::kPopup);
}

void MiniGameLayer::resetGame()
{
    const int index = getCurrentGameIndex();
    Director::get().replaceScene(sceneFor(makeGame(index)), index == kSortingGame ? 0 : kRestartFade);
}

void MiniGameLayer::leaveForChooser(int gemsWon, float fadeSeconds)
{
    exitToChooser = true;
    navigation::backToChooser(gemsWon, fadeSeconds);
}

void MiniGameLayer::preloadSounds(std::initializer_list<const char*> sounds)
{
    for (const char* sound : sounds) {
        AudioHelper::getInstance()->preloadSound(sound);
        ownSounds.emplace_back(sound);
    }
}

// The file is noted whether or not it loads, and releaseAssets() drops it either way. SuperMan
// loads its armature directly, which keeps that file off this list.
bool MiniGameLayer::loadArmatures(const std::string& file)
{
    ownArmatureFiles.push_back(file);
    return ArmatureLibrary::get().load(file);
}

void MiniGameLayer::releaseAssets()
{
    for (const std::string& sound : ownSounds)
        AudioHelper::getInstance()->unloadSound(sound);
    for (const std::string& file : ownArmatureFiles)
        ArmatureLibrary::get().drop(file);
}
