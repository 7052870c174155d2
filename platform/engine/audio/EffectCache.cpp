#include "engine/audio/EffectCache.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <SDL_mixer.h>
#include <algorithm>

namespace engine {

EffectCache::Samples EffectCache::load(const std::string& file)
{
    if (const auto cached = std::ranges::find(entries_, file, &Entry::file); cached != entries_.end()) {
        std::rotate(cached, cached + 1, entries_.end());
        return entries_.back().samples;
    }

    Mix_Chunk* decoded = Mix_LoadWAV(files::resolve(file).c_str());
    if (!decoded) {
        logError("%s: cannot be decoded: %s", file.c_str(), Mix_GetError());
        return nullptr;
    }
    entries_.push_back({file, Samples(decoded, Mix_FreeChunk)});
    while (entries_.size() > 1 && bytes() > byteLimit_)
        entries_.erase(entries_.begin());
    return entries_.back().samples;
}

void EffectCache::drop(const std::string& file)
{
    std::erase_if(entries_, [&](const Entry& entry) { return entry.file == file; });
}

std::size_t EffectCache::bytes() const
{
    std::size_t total = 0;
    for (const Entry& entry : entries_)
        total += entry.samples->alen;
    return total;
}

} // namespace engine
