/*
 * Turns touches on the map into actions. A tap on a medallion goes from touchLevel to
 * clickedLevel, which either lets an open level hop and then starts it, or shows the gate for a
 * locked one. Buildings have touch handlers of their own, and the layout's buttons come through
 * uiButtonCallback. setPlacesEnabled switches medallions and buildings together, so that nothing
 * else on the map reacts while a level is starting.
 */
#include "AudioHelper.h"
#include "EncodedStorage.h"
#include "FrontEnd/AlbumScene.h"
#include "FrontEnd/HomeScene.h"
#include "FrontEnd/MapScene.h"
#include "FrontEnd/ShopScene.h"
#include "LevelFramework/CustomLevelLayer.h"
#include "Sounds.h"
#include "StoredKeys.h"
#include "ZOrder.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "libs/vrk_extends/KWArmature.h"
#include "libs/vrk_extends/KWPopups.h"
#include "libs/vrk_extends/ScrollMap.h"
#include "services/QDRInternalLibManager.h"

using namespace engine;
using namespaceKW::KWArmature;

namespace {

constexpr auto kGateLayout = "UI/levelpopup_textok.ExportJson";
constexpr auto kGateMessage = "Sorry!\n\n Please finish the previous level and then you can unlock the new level!";
/// The gate's pictures for those who cannot read it: the level to finish first, and the one that was tapped.
constexpr auto kGateFirst = "level_first";
constexpr auto kGateLocked = "level_locked";
constexpr float kGatePulse = 0.6f;
constexpr float kGatePulseScale = 1.12f;

constexpr float kHopSeconds = 0.8f;
constexpr float kHopHeight = 20;
constexpr int kHops = 2;
constexpr float kLevelFade = 1;
constexpr float kScreenFade = 0.5f;

} // namespace

void MapScene::initTouchListener()
{
    // The content sub-layer lies between the buttons and the map, and so hears a touch between them.
    getContentLayer()->addTouchListener({.began = [this](const Touch& touch) { return touchLevel(touch); }});
    setPlacesEnabled(true);
}

// Every building loses its touch handler first, and those other than the wheel get a new one when
// enabling. Medallions have no handler of their own and depend on levelTapsEnabled, which
// touchLevel checks.
void MapScene::setPlacesEnabled(bool enabled)
{
    levelTapsEnabled = enabled;
    for (KWArmature* building : buildings) {
        building->disableTouch();
        if (enabled && building->getTag() != kWheel)
            building->setTouchEnable(
                {.began = [=, this](const Touch& touch) { return clickedBuilding(*building, touch); }});
    }
}

bool MapScene::touchLevel(const Touch& touch)
{
    if (scrollMap->isMapScrolling() || !levelTapsEnabled)
        return false;
    // The first medallion that contains the point wins, so where two overlap, the order of the
    // map's objects decides.
    for (Sprite* level : levelSprites) {
        if (level->containsWorldPoint(touch.location)) {
            clickedLevel(level);
            return true;
        }
    }
    return false;
}

void MapScene::clickedLevel(Sprite* level)
{
    playSound(sounds::kButton);
    selectedLevel = level->getTag();
    if (selectedLevel <= progress) {
        // Without this, another tap during the hop of 0.8 seconds could change selectedLevel
        // before go2StoryScene reads it, or start a second change of scene.
        setPlacesEnabled(false);
        level->run(sequence(jumpBy(kHopSeconds, {}, kHopHeight, kHops), call([this] { go2StoryScene(); })));
    } else {
        showGate();
    }
}

void MapScene::showGate()
{
    auto* gate = namespaceKW::KWPopups::create(kGateLayout);
    if (!gate)
        return;
    gate->setText("text", kGateMessage);
    if (auto* first = gate->find<ImageView>(kGateFirst)) {
        // Pictures count from 1 and indices from 0. With progress at 2 and a tap on index 4, the
        // gate shows 3.png, pulsing, as the level to finish and 5.png as the locked one.
        first->setPicture(format("MapScene/%d.png", progress + 1));
        first->run(forever(scaleAndBack(kGatePulse, kGatePulseScale)));
    }
    if (auto* locked = gate->find<ImageView>(kGateLocked))
        locked->setPicture(format("MapScene/%d.png", selectedLevel + 1));
    addChild(gate, zorder::kPopup);
}

void MapScene::go2StoryScene()
{
    // Entering a level, not merely seeing the map, ends the first visit and with it the hint
    // arrow.
    if (firstVisit)
        setEncodedStringForKey(storedKeys::kFirstMapVisit, storedKeys::kMarker);
    Scene* level = Scene::holding(CustomLevelLayer::getLevelLayer(selectedLevel));
    if (!level) {
        logError("level %d cannot be made", selectedLevel + 1);
        // The player stays on the map, so the places that clickedLevel switched off have to work
        // again.
        setPlacesEnabled(true);
        return;
    }
    Director::get().replaceScene(level, kLevelFade);
}

bool MapScene::clickedBuilding(const KWArmature& building, const Touch& touch)
{
    // Only the bone that bears the building's name counts as a hit, not the armature's whole
    // extent.
    const Node* front = building.display(building.getName());
    if (!front || !front->containsWorldPoint(touch.location))
        return false;
    if (building.getTag() == kMoreGames)
        QDRInternalLibManager::getInstance()->showMoreGames();
    else
        addShopLayer();
    return true;
}

void MapScene::addShopLayer()
{
    addChild(ShopScene::create(), zorder::kPopup);
}

void MapScene::uiButtonCallback(Widget* sender, TouchEvent event)
{
    if (event == TouchEvent::Began)
        playSound(sounds::kButton);
    if (event != TouchEvent::Ended)
        return;

    if (sender->getName() == "btn_home") {
        Director::get().replaceScene(HomeScene::createScene(), kScreenFade);
    } else if (sender->getName() == "icon_album") {
        // Ends the wobble wherever it stands and sets the icon upright. The album is pushed rather
        // than replacing the map, so the map is still there, and would show a tilted icon, when
        // the album is popped.
        sender->stopAllActions();
        sender->setRotation(0);
        Director::get().pushScene(AlbumScene::createScene(true), kScreenFade);
    }
}
