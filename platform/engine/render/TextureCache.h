#pragma once

#include "engine/core/Service.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

/// One texture for each picture file. After a scene change it frees the pixels that nothing shows; they come back by
/// themselves when they are drawn again.
class TextureCache : public Service<TextureCache> {
public:
    TextureCache();

    /// The texture of a resource (2 pixels a point) or of a photo in the data folder (1 pixel a point). A missing,
    /// foreign or truncated file is logged and gives null. The pixels are decoded on another thread, and only a frame
    /// that draws them sooner has to wait.
    Texture* load(const std::string& file);
    /// Gives a file's name to pixels that the game has just made and is writing to it, so that showing the file need
    /// not wait for it. Once they are freed, they come back from the file.
    Texture* add(const std::string& file, Texture::Pixels pixels);
    /// Runs `done` (which may be null) once the pixels are there, in a later frame, with null if the load failed, and
    /// not at all if `owner` is destroyed by then. A null owner never is.
    void loadAsync(Object* owner, const std::string& file, std::function<void(Texture*)> done);

    /// Runs `build`, and gives the textures that it loaded: kept, they stay decoded even after a scene change. Unless
    /// `decode`, their pixels wait until `prepare` or their first drawing, for a look that is seldom seen.
    std::vector<Ref<Texture>> loadDuring(const std::function<void()>& build, bool decode = true);
    /// Starts decoding the pixels of a texture that is soon to be drawn, unless they are there or on their way.
    void prepare(Texture& texture);

    /// Frees the pixels that nothing shows or has lately asked for, without waiting for a scene change.
    void freeUnused();

    /// Puts off all decoding until a picture is drawn. For runs that seldom draw.
    void setDecodesOnDemand(bool onDemand) { decodesOnDemand_ = onDemand; }

private:
    struct Entry {
        Ref<Texture> texture;
        std::int64_t askedInStep = 0;
    };

    std::unordered_map<std::string, Entry> entries_;
    std::vector<Ref<Texture>>* recording_ = nullptr;
    bool putsOffDecoding_ = false;
    bool decodesOnDemand_ = false;
};

} // namespace engine
