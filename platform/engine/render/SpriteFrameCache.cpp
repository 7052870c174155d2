/*
 * Keeps the frames of sheets by name and remembers which image each sheet uses. Sheets are read on
 * the calling thread, and their images are left to TextureCache. A sheet is recorded only after
 * its frames have gone in, so one that failed is read again on the next call.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/core/BackgroundLoader.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"

namespace engine {

bool SpriteFrameCache::addSheet(const std::string& file)
{
    if (const std::string* image = findAddedSheet(file))
        return TextureCache::get().load(*image) != nullptr;
    const auto sheet = Sheet::read(file);
    if (!sheet || !sheet->addFramesTo(frames_))
        return false;
    addedSheets_.emplace(file, sheet->imageFile);
    return true;
}

void SpriteFrameCache::addSheetAsync(Object* owner, const std::string& file, std::function<void()> done)
{
    if (const std::string* image = findAddedSheet(file)) {
        return TextureCache::get().loadAsync(owner, *image, [done](Texture*) {
            if (done)
                done();
        });
    }
    const auto sheet = Sheet::read(file);
    if (!sheet) {
        // There is no work to do, but the submission still puts done off until later, as on
        // success. A null owner and a destroyed one both leave watched empty; owner itself,
        // compared but not followed, tells them apart.
        return BackgroundLoader::get().submit(nullptr, [owner, done, watched = Weak<Object>(owner)] {
            if (done && (!owner || watched.get()))
                done();
        });
    }
    // The frames go in only when this callback runs, so an owner destroyed before then also keeps
    // them out of the cache.
    TextureCache::get().loadAsync(owner, sheet->imageFile, [this, file, sheet, done](Texture* texture) {
        if (texture && sheet->addFramesTo(frames_, texture))
            addedSheets_.emplace(file, sheet->imageFile);
        if (done)
            done();
    });
}

void SpriteFrameCache::preloadSheet(const std::string& file)
{
    if (const std::string* image = get().findAddedSheet(file))
        TextureCache::get().load(*image);
    else if (const auto sheet = Sheet::read(file))
        TextureCache::get().load(sheet->imageFile);
}

const std::string* SpriteFrameCache::findAddedSheet(const std::string& file) const
{
    const auto found = addedSheets_.find(file);
    return found != addedSheets_.end() ? &found->second : nullptr;
}

// A lookup counts as asking for the texture, which renews its grace period in
// TextureCache::freeUnused.
SpriteFrame* SpriteFrameCache::getFrame(const std::string& name) const
{
    const auto found = frames_.find(name);
    if (found != frames_.end()) {
        // Its sheet may have been added long ago, and have given its pixels up since.
        TextureCache::get().load(found->second->getTexture()->getFile());
        return found->second;
    }
    logError("%s: no sheet that has been added holds this frame", name.c_str());
    return nullptr;
}

} // namespace engine
