#pragma once

#include "engine/render/SpriteFrame.h"

#include <unordered_map>

namespace tinyxml2 {
class XMLElement;
}

namespace engine {

using FrameMap = std::unordered_map<std::string, Ref<SpriteFrame>>;

/// What a sheet file says: many named pictures packed into one image.
struct Sheet {
    /// Reads the description only, and is safe on any thread. A failure is logged.
    static std::optional<Sheet> read(const std::string& file);
    /// The same for a file of a kindred form, whose `entry` elements are named by their `key` attribute.
    static std::optional<Sheet> read(const std::string& file, const tinyxml2::XMLElement& root, const char* entry,
                                     const char* key);

    /// Adds a frame for each name that `frames` does not hold yet, on the image's texture, which comes from the cache
    /// unless it is given. False when the image cannot be loaded. Main thread only; load `imageFile` in the background
    /// first to make it quick.
    bool addFramesTo(FrameMap& frames, Texture* texture = nullptr) const;

    std::string imageFile;
    float density = kPictureDensity;
    std::vector<std::pair<std::string, FrameRegion>> regions;
};

} // namespace engine
