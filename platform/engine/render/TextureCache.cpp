#include "engine/render/TextureCache.h"

#include "engine/core/BackgroundLoader.h"
#include "engine/core/Files.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr float kPhotoDensity = 1;
/// A screen that loads while it fades in has asked for its pictures, but may not show them yet.
constexpr std::int64_t kGraceSteps = 3 * kStepsPerSecond / 2;

} // namespace

TextureCache::TextureCache()
{
    Director::get().onSceneChanged([this] { freeUnused(); });
}

Texture* TextureCache::load(const std::string& file)
{
    auto found = entries_.find(file);
    if (found == entries_.end()) {
        const auto size = Image::measure(file);
        if (!size)
            return nullptr;
        const float density = file.starts_with(files::writableFolder()) ? kPhotoDensity : kPictureDensity;
        found = entries_.emplace(file, Entry{make<Texture>(*size, density, file)}).first;
    }
    Entry& entry = found->second;
    entry.askedInStep = Clock::get().step();
    if (!decodesOnDemand_)
        entry.texture->decodeInBackground();
    return entry.texture;
}

void TextureCache::loadAsync(Object* owner, const std::string& file, std::function<void(Texture*)> done)
{
    // Loads finish in the order of submission, so this one follows the decoding.
    BackgroundLoader::get().submit(nullptr, [=, texture = Ref(load(file)), watched = Weak<Object>(owner)] {
        if (done && (!owner || watched.get()))
            done(texture);
    });
}

void TextureCache::freeUnused()
{
    const std::int64_t now = Clock::get().step();
    for (auto& [file, entry] : entries_) {
        const bool inUse = entry.texture->getReferenceCount() > 1 + entry.texture->frameCount_;
        if (!inUse && now - entry.askedInStep > kGraceSteps)
            entry.texture->unload();
    }
}

} // namespace engine
