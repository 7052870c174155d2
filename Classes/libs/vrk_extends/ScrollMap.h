#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/tilemap/TileMap.h"

namespace namespaceKW {

/// Shows a tall map, which the player drags up and down and which can run from its top to its bottom by itself.
class ScrollMap : public engine::Layer {
public:
    /// Null when the map cannot be loaded. A missing background only leaves the map bare.
    static ScrollMap* createWithBg(const std::string& tmxFile, const std::string& backgroundFile);
    bool init(const std::string& tmxFile);
    bool initWithBg(const std::string& tmxFile, const std::string& backgroundFile);

    /// Lays a picture under everything on the map, which takes its size. Null when it cannot be loaded.
    engine::Sprite* setMapBackground(const std::string& file);
    /// Null when there is none.
    engine::Sprite* getBackground() const { return background; }
    /// The node that scrolls: whatever stands on the map is its child.
    engine::TileMap* getTMXTiledMap() const { return tiledMap; }

    /// Moves the map by the vertical part of `delta`, no further than its ends.
    void scroll(engine::Vec2 delta);
    /// Jumps to show the map's top edge.
    void setMapTop();
    /// Runs from the top to the bottom by `step` points a frame, refusing drags, and then calls `done`, which may be
    /// null. It does nothing while a run is under way.
    void scrollTop2Bottom(float step, std::function<void()> done = nullptr);
    /// Whether the map is running by itself.
    bool isMapScrolling() const { return mapScrolling; }

    /// The position of the map that shows its top edge.
    engine::Vec2 minContainerOffset() const;
    /// The position of the map that shows its bottom edge.
    engine::Vec2 maxContainerOffset() const { return {}; }

private:
    void initTouchListener();

    engine::TileMap* tiledMap = nullptr;
    engine::Sprite* background = nullptr;
    bool mapScrolling = false;
};

} // namespace namespaceKW
