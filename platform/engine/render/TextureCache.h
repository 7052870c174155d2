#pragma once

#include "engine/core/Service.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <unordered_map>

namespace engine {

/// One texture for each picture file. After a scene change it frees the pixels that nothing shows; they come back by
/// themselves when they are drawn again.
class TextureCache : public Service<TextureCache> {
public:
    TextureCache();

    /// The texture of a resource (2 pixels a point) or of a photo in the data folder (1 pixel a point). A failure is
    /// logged and gives null.
    Texture* load(const std::string& file);
    /// Decodes on another thread. `done` (which may be null) runs once, in a later frame, with null if the load
    /// failed, and not at all if `owner` is destroyed by then. A null owner never is.
    void loadAsync(Object* owner, const std::string& file, std::function<void(Texture*)> done);

    /// Frees the pixels that nothing shows or has lately asked for, without waiting for a scene change.
    void freeUnused();

    /// Puts off all decoding until a picture is drawn; only its header is checked on loading. For runs that seldom
    /// draw.
    void setDecodesOnDemand(bool onDemand) { decodesOnDemand_ = onDemand; }

private:
    struct Entry {
        Ref<Texture> texture;
        std::int64_t askedInStep = 0;
    };

    bool lacksPixels(const Texture& texture) const;
    Texture* find(const std::string& file);
    Texture* add(const std::string& file, PixelSize size, std::optional<Texture::Pixels> pixels);

    std::unordered_map<std::string, Entry> entries_;
    bool decodesOnDemand_ = false;
};

} // namespace engine
