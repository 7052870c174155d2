/*
 * Holds one texture for each file and lets its pixels come and go while the texture object stays.
 * load measures a new file at once and leaves the decoding to the background loader. Each request
 * stamps the entry with the current step, and freeUnused goes by that stamp and by the reference
 * count.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/BackgroundLoader.h"
#include "engine/core/Files.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr float kPhotoDensity = 1;
/// A screen that loads while it fades in has asked for its pictures, but may not show them yet.
constexpr std::int64_t kGraceSteps = 3 * kStepsPerSecond / 2;

float densityOf(const std::string& file)
{
    return file.starts_with(files::writableFolder()) ? kPhotoDensity : kPictureDensity;
}

} // namespace

TextureCache::TextureCache()
{
    Director::get().onSceneChanged([this] { freeUnused(); });
}

Texture* TextureCache::load(const std::string& file)
{
    auto found = entries_.find(file);
    if (found == entries_.end()) {
        // A file that cannot be measured leaves no entry, so the next call tries it again.
        const auto size = Image::measure(file);
        if (!size)
            return nullptr;
        found = entries_.emplace(file, Entry{make<Texture>(*size, densityOf(file), file)}).first;
    }
    Entry& entry = found->second;
    entry.askedInStep = Clock::get().step();
    if (recording_)
        recording_->emplace_back(entry.texture);
    if (!decodesOnDemand_ && !putsOffDecoding_)
        entry.texture->decodeInBackground();
    return entry.texture;
}

Texture* TextureCache::add(const std::string& file, Texture::Pixels pixels)
{
    Entry& entry = entries_[file];
    // The old texture object is kept, so whatever holds it shows the new pixels. unload also drops
    // a decoding under way, whose result would otherwise replace them.
    if (entry.texture)
        entry.texture->unload();
    else
        entry.texture = make<Texture>(pixels.premultiplied.getSize(), densityOf(file), file);
    entry.texture->setPixels(std::move(pixels));
    entry.askedInStep = Clock::get().step();
    return entry.texture;
}

std::vector<Ref<Texture>> TextureCache::loadDuring(const std::function<void()>& build, bool decode)
{
    std::vector<Ref<Texture>> loaded;
    auto* const outerRecording = std::exchange(recording_, &loaded);
    // Putting off is inherited: a nested call that asks for decoding gets none while an outer one
    // puts it off.
    const bool outerPutsOff = std::exchange(putsOffDecoding_, putsOffDecoding_ || !decode);
    build();
    recording_ = outerRecording;
    putsOffDecoding_ = outerPutsOff;
    if (outerRecording)
        outerRecording->insert(outerRecording->end(), loaded.begin(), loaded.end());
    return loaded;
}

void TextureCache::prepare(Texture& texture)
{
    if (!decodesOnDemand_ && !texture.getFile().empty())
        texture.decodeInBackground();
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
        // One reference is the cache's own, and each frame has one. With 3 frames and one sprite
        // the count is 5, above 1 + 3, so the pixels stay; without the sprite it is 4, and they
        // may go.
        const bool inUse = entry.texture->getReferenceCount() > 1 + entry.texture->frameCount_;
        if (!inUse && now - entry.askedInStep > kGraceSteps)
            entry.texture->unload();
    }
}

} // namespace engine
