#include "engine/render/Sheet.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Xml.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

FrameRegion readRegion(const tinyxml2::XMLElement& element)
{
    const PixelSize trimmed{element.IntAttribute("w"), element.IntAttribute("h")};
    return {.x = element.IntAttribute("x"),
            .y = element.IntAttribute("y"),
            .trimmed = trimmed,
            .left = element.IntAttribute("left"),
            .top = element.IntAttribute("top"),
            .whole = {element.IntAttribute("width", trimmed.width), element.IntAttribute("height", trimmed.height)}};
}

} // namespace

std::optional<Sheet> Sheet::read(const std::string& file)
{
    tinyxml2::XMLDocument document;
    const auto* root = readXml(file, "sheet", document);
    return root ? read(file, *root, "frame", "name") : std::nullopt;
}

std::optional<Sheet> Sheet::read(const std::string& file, const tinyxml2::XMLElement& root, const char* entry,
                                 const char* key)
{
    const char* image = root.Attribute("image");
    const float density = root.FloatAttribute("density", kPictureDensity);
    if (!image || !(density > 0)) {
        logError("%s: needs an image and a density above 0", file.c_str());
        return std::nullopt;
    }

    Sheet sheet{files::sibling(file, image), density};
    for (auto* element = root.FirstChildElement(entry); element; element = element->NextSiblingElement(entry)) {
        const char* name = element->Attribute(key);
        if (!name) {
            logError("%s: the %s on line %d has no %s", file.c_str(), entry, element->GetLineNum(), key);
            return std::nullopt;
        }
        sheet.regions.emplace_back(name, readRegion(*element));
    }
    return sheet;
}

bool Sheet::addFramesTo(FrameMap& frames, Texture* texture) const
{
    if (!texture)
        texture = TextureCache::get().load(imageFile);
    if (!texture)
        return false;
    for (const auto& [name, region] : regions) {
        if (Ref<SpriteFrame>& frame = frames[name]; !frame) {
            frame = make<SpriteFrame>(texture, region, density);
            frame->setName(name);
        }
    }
    return true;
}

} // namespace engine
