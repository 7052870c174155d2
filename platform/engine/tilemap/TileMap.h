#pragma once

#include "engine/scene/Node.h"

#include <map>

namespace engine {

/// A named place on a map.
struct MapObject {
    std::string name;
    /// Its lower-left corner, in points from the lower-left corner of the map.
    Vec2 position;
};

/// The size and the object groups of a TMX file, whose pixels count as points. It draws no tiles: the ground is a
/// picture that is added as a child.
class TileMap : public Node {
public:
    /// Null when the file is missing or malformed.
    static TileMap* create(const std::string& file) { return engine::create<TileMap>(file); }
    bool init(const std::string& file);

    /// Tiles times tile size. The content size starts out the same.
    Size getMapSize() const { return mapSize_; }
    /// The objects of a group in the file's order, or null when there is no such group.
    const std::vector<MapObject>* getObjectGroup(std::string_view name) const;

private:
    Size mapSize_;
    std::map<std::string, std::vector<MapObject>, std::less<>> groups_;
};

} // namespace engine
