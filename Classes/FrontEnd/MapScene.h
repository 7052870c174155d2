#pragma once

#include "libs/vrk_extends/KWWidgetLayer.h"
#include "services/AdsManager.h"

namespace engine {
struct MapObject;
}
namespace namespaceKW {
class KWArmature;
class ScrollMap;
} // namespace namespaceKW

/// The level map: a tall picture that scrolls, with a medallion for each level and three buildings. MapScene.cpp builds
/// it, and MapSceneInput.cpp answers the player.
class MapScene : public namespaceKW::KWWidgetLayer {
public:
    explicit MapScene(bool fromLevel6) : fromLevel6(fromLevel6) {}
    ~MapScene() override;

    /// With `withAd`, the loading overlay shows an advertisement of that kind.
    static engine::Scene* createScene(ADS_TYPE ads, bool withAd);
    static MapScene* create(ADS_TYPE ads, bool withAd);
    /// The map as it follows the photo of level 6: after an advertisement, and with the album calling for attention.
    static MapScene* backFromLevel6(ADS_TYPE ads);

    /// Builds the map, once everything has been loaded.
    bool init() override;

protected:
    void onEnter() override;
    void uiButtonCallback(engine::Widget* sender, engine::TouchEvent event) override;

private:
    using KWWidgetLayer::initAsync;
    bool initAsync(ADS_TYPE ads, bool withAd);
    void initParticles();
    bool initLevels();
    void addLevel(const engine::MapObject& place);
    void addLockedCover(engine::Sprite& level);
    void showHintArrow();
    void showGate();
    bool initBuildings();
    void initUI();

    void initTouchListener();
    void setPlacesEnabled(bool enabled);
    bool touchLevel(const engine::Touch& touch);
    void clickedLevel(engine::Sprite* level);
    void go2StoryScene();
    bool clickedBuilding(const namespaceKW::KWArmature& building, const engine::Touch& touch);
    void addShopLayer();

    /// The buildings' tags follow those of the levels, which are their indices.
    enum BuildingTag { kWheel = 6, kMoreGames, kShop };

    namespaceKW::ScrollMap* scrollMap = nullptr;
    std::vector<engine::Sprite*> levelSprites;
    std::vector<namespaceKW::KWArmature*> buildings;
    int selectedLevel = 0;
    /// Levels up to this index are open.
    int progress = 0;
    bool fromLevel6;
    bool firstVisit = false;
    bool levelTapsEnabled = true;
};
