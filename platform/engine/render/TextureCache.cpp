#include "engine/render/TextureCache.h"

#include "engine/core/BackgroundLoader.h"
#include "engine/core/Files.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr float kPhotoDensity = 1;
/// A screen that loads while it fades in has asked for its pictures, but may not show them yet.
constexpr std::int64_t kGraceSteps = 3 * kStepsPerSecond / 2;

/// What another thread found out about a file.
struct Reading {
    std::optional<PixelSize> size;
    std::optional<Texture::Pixels> pixels;

    void read(const std::string& file, bool decodes)
    {
        if (!decodes) {
            size = Image::measure(file);
        } else if (auto image = Image::load(file)) {
            size = image->getSize();
            pixels.emplace(std::move(*image));
        }
    }
};

} // namespace

TextureCache::TextureCache()
{
    Director::get().onSceneChanged([this] { freeUnused(); });
}

Texture* TextureCache::load(const std::string& file)
{
    if (Texture* known = find(file); known && !lacksPixels(*known))
        return known;
    Reading reading;
    reading.read(file, !decodesOnDemand_);
    return reading.size ? add(file, *reading.size, std::move(reading.pixels)) : nullptr;
}

void TextureCache::loadAsync(Object* owner, const std::string& file, std::function<void(Texture*)> done)
{
    const auto reading = std::make_shared<Reading>();
    const Ref<Texture> known = find(file);
    std::function<void()> work;
    if (known && !lacksPixels(*known))
        reading->size = known->getPixelSize();
    else
        work = [reading, file, decodes = !decodesOnDemand_] { reading->read(file, decodes); };

    BackgroundLoader::get().submit(std::move(work), [=, this, watched = Weak<Object>(owner)] {
        if (owner && !watched.get())
            return;
        Texture* texture = reading->size ? add(file, *reading->size, std::move(reading->pixels)) : nullptr;
        if (done)
            done(texture);
    });
}

bool TextureCache::lacksPixels(const Texture& texture) const
{
    return !decodesOnDemand_ && !texture.isResident();
}

Texture* TextureCache::find(const std::string& file)
{
    const auto found = entries_.find(file);
    if (found == entries_.end())
        return nullptr;
    found->second.askedInStep = Clock::get().step();
    return found->second.texture;
}

Texture* TextureCache::add(const std::string& file, PixelSize size, std::optional<Texture::Pixels> pixels)
{
    Texture* texture = find(file);
    if (!texture) {
        texture =
            make<Texture>(size, file.starts_with(files::writableFolder()) ? kPhotoDensity : kPictureDensity, file);
        entries_[file] = {texture, Clock::get().step()};
    }
    if (pixels && !texture->isResident())
        texture->setPixels(std::move(*pixels));
    return texture;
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
