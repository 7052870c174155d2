/*
 * Loads a level step in the background, builds its screen and keeps it in touch with the notices
 * it needs. The add...Async methods count their requests in pendingLoads and the callbacks count
 * them down; update polls that counter, then calls init once and shows the entry guide. initWithUI
 * adds the layers and the tool plate that other methods rely on. onEnter and onExit pair the
 * listeners.
 */
#include "LevelFramework/CustomLevelLayer.h"

#include "AdapterScreen.h"
#include "AudioHelper.h"
#include "EncodedStorage.h"
#include "EventHelper.h"
#include "LevelFramework/GuideLayer.h"
#include "LevelFramework/LevelTexts.h"
#include "Notices.h"
#include "Sounds.h"
#include "StoredKeys.h"
#include "ZOrder.h"
#include "engine/core/Format.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Notifications.h"
#include "libs/vrk_extends/KWFireworks.h"
#include "services/AdsManager.h"

using namespace engine;

namespace {

constexpr auto kSharedSheets = {"Levels/universal_images.plist", "Levels/ui_tools.plist"};
constexpr auto kPlate = "Levels/plate.png";
constexpr float kPlateY = -100;
constexpr float kEnterGuideSeconds = 4.5f;
// The number is the level index plus 1, so level 0 speaks Lv1_enter.mp3.
constexpr auto kEnterVoice = "Sounds/guide/Lv%d_enter.mp3";
constexpr auto kFinishVoice = "Sounds/guide/Lv%d_finish.mp3";

void sendLevelLabel()
{
    EventHelper::sendEvent(EVENT_TYPE_LEVEL, CustomLevelLayer::getCurrentLevelIndex());
}

} // namespace

CustomLevelLayer::~CustomLevelLayer()
{
    // Covers files loaded in the background and at once, since both ways add to armatureFiles.
    for (const std::string& file : armatureFiles)
        ArmatureLibrary::get().drop(file);
}

// Loading

bool CustomLevelLayer::initAsync()
{
    // The requests must come before updating starts: with pendingLoads still 0, update would take
    // the loading as over and build the step at once.
    loadResourcesAsync();
    setUpdating(true);
    swallowTouches();
    return true;
}

void CustomLevelLayer::loadResourcesAsync()
{
    for (const char* sheet : kSharedSheets)
        addSheetAsync(sheet);
    namespaceKW::KWFireworks::loadFinish();
    // The guide's words are long, and decoding them as they are spoken would hold a frame up.
    for (const char* voice : {kEnterVoice, kFinishVoice})
        AudioHelper::getInstance()->preloadSound(format(voice, getCurrentLevelIndex() + 1));
    AudioHelper::getInstance()->preloadSound(sounds::kLevelDone);
    AudioHelper::getInstance()->preloadSound(sounds::kFanfare);
}

void CustomLevelLayer::addImageAsync(const std::string& file)
{
    // The two shared sheets alone bring this to 2, and update builds nothing until both have
    // reported back.
    ++pendingLoads;
    TextureCache::get().loadAsync(this, file, [this](Texture*) { loadImageEnd(); });
}

void CustomLevelLayer::addSheetAsync(const std::string& file)
{
    ++pendingLoads;
    SpriteFrameCache::get().addSheetAsync(this, file, [this] { loadImageEnd(); });
}

void CustomLevelLayer::addArmatureFileInfoAsync(const std::string& file)
{
    // Dropped before loading, so that the file is read afresh. Its name is listed even if the load
    // fails, and the destructor drops it again.
    ArmatureLibrary::get().drop(armatureFiles.emplace_back(file));
    ++pendingLoads;
    ArmatureLibrary::get().loadAsync(this, file, [this] { loadAmartureFileEnd(); });
}

bool CustomLevelLayer::loadArmatureFile(const std::string& file)
{
    ArmatureLibrary::get().drop(armatureFiles.emplace_back(file));
    return ArmatureLibrary::get().load(file);
}

void CustomLevelLayer::update(float)
{
    if (!isLoadEnd())
        return;
    // Switched off before init, so the step is built once, whether or not that succeeds.
    setUpdating(false);
    // Whatever is missing has been logged; without it the player could neither play nor leave.
    if (!init())
        return returnToMapAfter(0);

    showGuide(kEnterVoice, levelTexts(getCurrentLevelIndex()).enter, kEnterGuideSeconds,
              [] { AdsManager::getInstance()->showAds(ADS_TYPE_CROSSPROMO); });
}

// The guide

void CustomLevelLayer::showFinishGuide(float seconds, std::function<void()> then)
{
    // Without its words the level must still be left.
    if (!showGuide(kFinishVoice, levelTexts(getCurrentLevelIndex()).finish, seconds, then))
        runAfter(seconds, std::move(then));
}

// `then` is a copy, so showFinishGuide still has its own to run on a timer when this returns
// false. The voice is played in either case.
bool CustomLevelLayer::showGuide(const char* voice, const char* text, float seconds, std::function<void()> then)
{
    playSound(format(voice, getCurrentLevelIndex() + 1));
    GuideLayer* guide = GuideLayer::create(text, seconds);
    if (!guide)
        return false;
    guide->setFunc(std::move(then));
    addChild(guide, zorder::kGuide);
    return true;
}

// The screen

bool CustomLevelLayer::initWithUI(const std::string& layout)
{
    TextureCache::get().loadDuring([this] { toolPlate = Sprite::create(kPlate); }, showsToolPlate());
    // Even a step that hides the plate fails without it, since the lines below use it unchecked.
    if (!toolPlate || !BaseGameLayer::initWithUI(layout, false))
        return false;

    addChild(toolsLayer = Layer::create(), zorder::kToolsLayer);
    addChild(indicatorLayer = Layer::create(), zorder::kArrows);
    toolPlate->setAnchor(anchor::kBottom);
    // Anchored at its bottom and placed at -100, the plate hangs 100 units below the border.
    _G_SetPosition(toolPlate, kDesignSize.width / 2, kPlateY, BORDER_DESIGN, BORDER_BOTTOM);
    addToContentLayer(toolPlate, zorder::kToolPlate);
    toolPlate->setVisible(showsToolPlate());
    refreshUI();
    return true;
}

void CustomLevelLayer::refreshUI()
{
    // The gem balance goes to the widget text_coin, and the second counter to text_gem. Keep the
    // pairs as they are when renaming either side.
    setText("text_coin", getEncodedIntegerForKey(storedKeys::kGemBalance, 0));
    setText("text_gem", getEncodedIntegerForKey(storedKeys::kSecondCounter, 0));
}

void CustomLevelLayer::refreshMyUI()
{
    AdsManager::getInstance()->removeAds(ADS_TYPE_BANNER);
    refreshUI();
}

void CustomLevelLayer::applicationWillEnterForeground()
{
    sendLevelLabel();
}

void CustomLevelLayer::onEnter()
{
    BaseGameLayer::onEnter();
    // The callbacks hold `this`, so they are registered on entering and given up in onExit.
    Notifications::get().observe(this, notices::kRefreshUi, [this](const Value&) { refreshMyUI(); });
    Notifications::get().observe(this, notices::kEnteredForeground,
                                 [this](const Value&) { applicationWillEnterForeground(); });
    sendLevelLabel();
    refreshUI();
}

void CustomLevelLayer::onExit()
{
    // kLevelEnded is given up here as well, though onEnter does not register it.
    for (const char* name : {notices::kRefreshUi, notices::kEnteredForeground, kLevelEnded})
        Notifications::get().stopObserving(this, name);
    AudioHelper::getInstance()->stopLoopSound();
    BaseGameLayer::onExit();
}

void CustomLevelLayer::add2ToolsLayer(Node* node, int z, int tag)
{
    // The layer exists only once initWithUI has run; before that the node is passed over.
    if (toolsLayer)
        toolsLayer->addChild(node, z, tag);
}

void CustomLevelLayer::addNewScene(Node* node)
{
    addChild(node, zorder::kSideScreen);
}
