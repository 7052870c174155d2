/*
 * Creates the level map in two stages: initAsync puts up the loading overlay and queues the sheets
 * and armatures, and init builds the map from them when the overlay closes. The tile map's object
 * groups say where levels and buildings stand, and the saved progress decides which medallions are
 * covered. Levels and buildings become children of the tile map, so they scroll with it, and their
 * tags tell the touch code what was hit. The buttons stay disabled until the opening scroll has
 * ended.
 */
#include "FrontEnd/MapScene.h"

#include "AdapterScreen.h"
#include "AudioHelper.h"
#include "EncodedStorage.h"
#include "EventHelper.h"
#include "FrontEnd/AlbumScene.h"
#include "FrontEnd/LoadingOverlay.h"
#include "SavedGame.h"
#include "Sounds.h"
#include "StoredKeys.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/tilemap/TileMap.h"
#include "libs/vrk_extends/KWArmature.h"
#include "libs/vrk_extends/ScrollMap.h"

#include <array>

using namespace engine;
using namespaceKW::KWArmature;

namespace {

constexpr auto kLayout = "UI/Map.ExportJson";
constexpr auto kMap = "MapScene/map.tmx";
constexpr auto kPainting = "MapScene/bj.png";
constexpr std::array kSheets{"UI/Doctor_Ui0.plist", "UI/Doctor_Ui1.plist", "MapScene/map_images.plist"};
constexpr std::array kArmatureFiles{"MapScene/wheel/wheel.ExportJson", "MapScene/more_games/more_games.ExportJson",
                                    "MapScene/shop/shop.ExportJson"};
constexpr float kRunStep = 10;

constexpr auto kBubbles = "MapScene/map_bubble.plist";
constexpr Vec2 kBubblesPlace{320, 400};
constexpr auto kRipples = "MapScene/map_wave.plist";

constexpr int kLevelZ = 51;
constexpr Vec2 kLevelOffset{-50, 100};
constexpr auto kSparkle = "MapScene/levelSparkle2.plist";
// One entry per level index, as the sparkle sits a little differently on each picture. The array's
// length also bounds the sparkle in addLevel.
constexpr std::array<float, 6> kSparkleX{41, 30, 30, 41, 30, 40};
constexpr float kSparkleY = 115;
/// Covers the whole medallion of a level that is not open yet.
constexpr auto kLockedCover = "map_locked.png";

constexpr int kArrowZ = 201;
constexpr Vec2 kArrowOffset{50, 170};
constexpr Vec2 kArrowBob{0, 30};
constexpr float kArrowBobSeconds = 1;

constexpr int kBuildingZ = 50;
struct BuildingPlan {
    /// Also names the bone that takes touches.
    const char* name;
    Vec2 offset;
};
// Matched by position with the objects of the map's "building" group, so the order here must
// follow the order there.
constexpr std::array<BuildingPlan, 3> kBuildings{{{"", {-30, 280}}, {"shell", {0, 120}}, {"shop", {0, 120}}}};

constexpr float kWobbleDegrees = 10;
constexpr float kWobbleSeconds = 0.2f;

void addParticles(Node* parent, const char* file, Vec2 position)
{
    auto* particles = parent ? ParticleSystem::create(file) : nullptr;
    if (!particles)
        return;
    particles->setPosition(position);
    parent->addChild(particles);
}

/// The number after the first "_" of a name such as "level_3", or else at its start.
int levelNumberOf(std::string_view name)
{
    const auto underscore = name.find('_');
    return leadingInt(underscore == std::string_view::npos ? name : name.substr(underscore + 1));
}

} // namespace

// Gives up the armature files that initAsync queued; the next map queues them again.
MapScene::~MapScene()
{
    for (const char* file : kArmatureFiles)
        ArmatureLibrary::get().drop(file);
}

Scene* MapScene::createScene(ADS_TYPE ads, bool withAd)
{
    return Scene::holding(create(ads, withAd));
}

MapScene* MapScene::create(ADS_TYPE ads, bool withAd)
{
    auto* map = make<MapScene>(false);
    return map->initAsync(ads, withAd) ? map : nullptr;
}

// Differs from create in the flag given to the constructor, which initUI reads to make the album
// icon wobble, and in asking for the advertisement in every case.
MapScene* MapScene::backFromLevel6(ADS_TYPE ads)
{
    auto* map = make<MapScene>(true);
    return map->initAsync(ads, true) ? map : nullptr;
}

// Returns before the map exists: true means only that the overlay is up and loading. firstVisit is
// read here, ahead of init, which needs it for the hint arrow.
bool MapScene::initAsync(ADS_TYPE ads, bool withAd)
{
    firstVisit = getEncodedStringForKey(storedKeys::kFirstMapVisit, "").empty();
    ScreenLoads loads{{kSheets.begin(), kSheets.end()}, {kArmatureFiles.begin(), kArmatureFiles.end()}, {}};
    if (withAd)
        loads.advertisement = ads;
    return initAsync() && loadBehindOverlay(*this, loads, [this] { init(); });
}

// The scroll map comes before particles, levels and buildings, which are all placed on it. The
// touch listener comes after the buildings, because it enables touches on those collected in the
// list.
bool MapScene::init()
{
    if (!initWidget(kLayout))
        return false;
    scrollMap = namespaceKW::ScrollMap::createWithBg(kMap, kPainting);
    if (!scrollMap)
        return false;
    addToBgLayer(scrollMap);
    initParticles();
    if (!initLevels() || !initBuildings())
        return false;
    initTouchListener();
    initUI();

    // The map opens on the castle and runs down to where the journey starts.
    uiRoot->setEnabled(false);
    scrollMap->scrollTop2Bottom(kRunStep, [this] { uiRoot->setEnabled(true); });
    return true;
}

void MapScene::onEnter()
{
    KWWidgetLayer::onEnter();
    EventHelper::sendEvent(EVENT_TYPE_MAP);
    AudioHelper::getInstance()->playMusic(sounds::kHomeMusic);
}

void MapScene::initParticles()
{
    addParticles(getUILayer(), kBubbles, designPoint(kBubblesPlace));
    addParticles(scrollMap->getBackground(), kRipples, designCenter());
}

bool MapScene::initLevels()
{
    const auto* places = scrollMap->getTMXTiledMap()->getObjectGroup("levels");
    if (!places) {
        logError("can not find \" levels \" group!");
        return false;
    }
    // Must be set before the loop, as addLevel compares each index with it.
    progress = SavedGame::progress();
    for (const MapObject& place : *places)
        addLevel(place);
    if (firstVisit && !levelSprites.empty())
        showHintArrow();
    return true;
}

// Numbers in names and pictures count from 1, indices and tags from 0: "level_3" shows 3.png and
// gets tag 2. With progress at 2 it sparkles, level 2 is plain and level 4 is covered. A level
// without a picture is left out.
void MapScene::addLevel(const MapObject& place)
{
    const int number = levelNumberOf(place.name);
    Sprite* level = Sprite::create(format("MapScene/%d.png", number));
    if (!level)
        return;
    const int index = number - 1;
    // The second test guards the array: if progress is 6, past the last of six entries, an object
    // with that index gets no sparkle instead of reading beyond the end.
    if (index == progress && index < std::ssize(kSparkleX))
        addParticles(level, kSparkle, {kSparkleX[index], kSparkleY});
    if (index > progress)
        addLockedCover(*level);
    level->setName(place.name);
    level->setAnchor(anchor::kBottomLeft);
    level->setPosition(place.position + kLevelOffset);
    scrollMap->getTMXTiledMap()->addChild(level, kLevelZ, index);
    levelSprites.push_back(level);
}

void MapScene::addLockedCover(Sprite& level)
{
    if (Sprite* cover = Sprite::createWithFrame(kLockedCover)) {
        cover->setName("locked");
        cover->setAnchor(anchor::kBottomLeft);
        level.addChild(cover);
    }
}

// Points at the first medallion in the map's object order. It returns on later visits until
// go2StoryScene stores the marker.
void MapScene::showHintArrow()
{
    Sprite* arrow = Sprite::createWithFrame("map_arrow.png");
    if (!arrow)
        return;
    arrow->setName("hint_arrow");
    arrow->setAnchor(anchor::kBottom);
    arrow->setPosition(levelSprites.front()->getPosition() + kArrowOffset);
    arrow->run(forever(moveAndBack(kArrowBobSeconds, kArrowBob)));
    scrollMap->getTMXTiledMap()->addChild(arrow, kArrowZ);
}

bool MapScene::initBuildings()
{
    const auto* places = scrollMap->getTMXTiledMap()->getObjectGroup("building");
    if (!places)
        return false;
    // Stops at the shorter of the two lists, so extra objects in the map or extra plans here are
    // ignored.
    for (int i = 0; i < std::min(std::ssize(*places), std::ssize(kBuildings)); ++i) {
        const MapObject& place = (*places)[i];
        KWArmature* building = KWArmature::create(place.name);
        if (!building)
            continue;
        building->play(0);
        // clickedBuilding looks up the bone by this name, so it does more than label the node.
        building->setName(kBuildings[i].name);
        building->setAnchor(anchor::kBottomLeft);
        building->setPosition(place.position + kBuildings[i].offset);
        // The tag follows the place in the group, 6, 7 and 8, and stays right even if an earlier
        // building could not be made and was skipped.
        scrollMap->getTMXTiledMap()->addChild(building, kBuildingZ, kWheel + i);
        buildings.push_back(building);
        if (Node* board = i == 0 ? building->display("board") : nullptr)
            board->setVisible(false);
    }
    return true;
}

void MapScene::initUI()
{
    // Fills s_Photo, so it must run before the icon's visibility and the count are taken from it.
    AlbumScene::listPhotos();
    Widget* album = findUIChildByName("icon_album");
    if (!album)
        return;
    album->setVisible(!AlbumScene::s_Photo.empty());
    setText("text_number", std::to_string(AlbumScene::s_Photo.size()));
    if (fromLevel6) {
        // Swings 10 degrees to one side and back, then to the other, without end; uiButtonCallback
        // stops it when the album is opened.
        album->run(forever(
            sequence(rotateAndBack(kWobbleSeconds, -kWobbleDegrees), rotateAndBack(kWobbleSeconds, kWobbleDegrees))));
    }
}
