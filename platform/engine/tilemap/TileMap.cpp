/*
 * Reads a TMX map's size and its named object groups in init and answers later lookups from what
 * it stored. Positions are turned to count upwards from the map's lower edge, so the map's height
 * must be known before the groups are read.
 */
#include "engine/tilemap/TileMap.h"

#include "engine/core/Log.h"
#include "engine/core/Xml.h"

namespace engine {
namespace {

using tinyxml2::XMLElement;

std::string nameOf(const XMLElement& element)
{
    // A missing attribute comes back as null, from which no std::string may be made.
    const char* name = element.Attribute("name");
    return name ? name : "";
}

std::vector<MapObject> readObjects(const XMLElement& group, float mapHeight)
{
    std::vector<MapObject> objects;
    for (auto* object = group.FirstChildElement("object"); object; object = object->NextSiblingElement("object")) {
        // The file measures downwards, to the object's top edge.
        const float bottom = object->FloatAttribute("y") + object->FloatAttribute("height");
        // On a map 320 high, an object at y 100 with height 20 ends at 120, so its corner lies at
        // 200.
        objects.push_back({nameOf(*object), {object->FloatAttribute("x"), mapHeight - bottom}});
    }
    return objects;
}

} // namespace

bool TileMap::init(const std::string& file)
{
    tinyxml2::XMLDocument document;
    const XMLElement* map = readXml(file, "map", document);
    if (!map)
        return false;

    mapSize_ = {map->FloatAttribute("width") * map->FloatAttribute("tilewidth"),
                map->FloatAttribute("height") * map->FloatAttribute("tileheight")};
    // Missing attributes read as 0 and so end here.
    if (!(mapSize_.width > 0 && mapSize_.height > 0)) {
        logError("%s: the map needs a width, a height, a tilewidth and a tileheight", file.c_str());
        return false;
    }
    setContentSize(mapSize_);

    // Of two groups with the same name, emplace keeps the first.
    for (auto* group = map->FirstChildElement("objectgroup"); group; group = group->NextSiblingElement("objectgroup"))
        groups_.emplace(nameOf(*group), readObjects(*group, mapSize_.height));
    return true;
}

const std::vector<MapObject>* TileMap::getObjectGroup(std::string_view name) const
{
    const auto found = groups_.find(name);
    return found == groups_.end() ? nullptr : &found->second;
}

} // namespace engine
