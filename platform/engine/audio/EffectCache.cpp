/*
 * Keeps decoded effects in order of use and drops the oldest when they exceed a byte limit. `load`
 * decodes on the calling thread. `loadInBackground` decodes on a loader thread and adds the result
 * on the main thread, the only one that touches `entries_` and `decoding_`. Both hold one lock
 * while they decode. The shared `Lifetime` lets a pending job find out that the cache has gone.
 */
#include "engine/audio/EffectCache.h"

#include "engine/core/BackgroundLoader.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <condition_variable>

namespace engine {

struct EffectCache::Lifetime {
    /// False once a decoding may not begin, as the cache or its device is going.
    bool mayDecode()
    {
        const std::lock_guard lock(mutex);
        // Checking the cache and counting the job happen under one lock, so `end` either stops a
        // decoding from starting or waits for it.
        running += cache != nullptr;
        return cache != nullptr;
    }
    void decoded()
    {
        const std::lock_guard lock(mutex);
        --running;
        ended.notify_all();
    }
    void end()
    {
        // The pointer is cleared before the wait, so that no new decoding can begin meanwhile.
        // Once this returns none is running, and any that come later give up in `mayDecode`.
        std::unique_lock lock(mutex);
        cache = nullptr;
        ended.wait(lock, [this] { return running == 0; });
    }

    EffectCache* cache;
    std::mutex mutex;
    std::condition_variable ended;
    int running = 0;
};

EffectCache::EffectCache(std::size_t byteLimit) : byteLimit_(byteLimit), lifetime_(std::make_shared<Lifetime>(this)) {}

EffectCache::~EffectCache()
{
    lifetime_->end();
}

EffectCache::Samples EffectCache::load(const std::string& file)
{
    if (const auto cached = std::ranges::find(entries_, file, &Entry::file); cached != entries_.end()) {
        // Moves the hit to the back and keeps the rest in order: a hit on a in [a, b, c] leaves
        // [b, c, a].
        std::rotate(cached, cached + 1, entries_.end());
        return entries_.back().samples;
    }

    Mix_Chunk* decoded = nullptr;
    {
        const std::lock_guard opening(openingFiles());
        decoded = Mix_LoadWAV(files::resolve(file).c_str());
    }
    if (!decoded) {
        logError("%s: cannot be decoded: %s", file.c_str(), Mix_GetError());
        return nullptr;
    }
    return keep(file, Samples(decoded, Mix_FreeChunk));
}

void EffectCache::loadInBackground(const std::string& file)
{
    // The second check keeps a file that is still being decoded from being submitted again.
    if (std::ranges::find(entries_, file, &Entry::file) != entries_.end() || std::ranges::count(decoding_, file))
        return;
    decoding_.push_back(file);

    // Carries the result from the loader's thread to the main one. It has no lock of its own: the
    // second function below may only run after the first has finished.
    struct Decoding {
        std::string path;
        Samples samples;
        std::string error;
    };
    const auto decoding = std::make_shared<Decoding>(Decoding{files::resolve(file), nullptr, {}});
    BackgroundLoader::get().submit(
        [decoding, lifetime = lifetime_] {
            if (!lifetime->mayDecode())
                return;
            {
                // The error is read on the thread that failed, as SDL keeps error texts for each
                // thread; the main thread could not fetch it later.
                const std::lock_guard opening(openingFiles());
                if (Mix_Chunk* decoded = Mix_LoadWAV(decoding->path.c_str()))
                    decoding->samples = Samples(decoded, Mix_FreeChunk);
                else
                    decoding->error = Mix_GetError();
            }
            // The loader's threads are not the library's own, so it would never free their error texts itself.
            SDL_TLSCleanup();
            lifetime->decoded();
        },
        [file, decoding, lifetime = lifetime_] {
            EffectCache* cache = lifetime->cache; // Only the main thread changes it.
            if (!cache)
                return;
            std::erase(cache->decoding_, file);
            // When a `load` has cached the file in the meantime, this second copy is let go.
            if (!decoding->samples)
                logError("%s: cannot be decoded: %s", file.c_str(), decoding->error.c_str());
            else if (std::ranges::find(cache->entries_, file, &Entry::file) == cache->entries_.end())
                cache->keep(file, std::move(decoding->samples));
        });
}

EffectCache::Samples EffectCache::keep(const std::string& file, Samples samples)
{
    entries_.push_back({file, std::move(samples)});
    // The newest entry stays even if it exceeds the limit alone. With a limit of 100, adding 40 to
    // entries of 60 and 30 makes 130, so the 60 goes and 70 remain.
    while (entries_.size() > 1 && bytes() > byteLimit_)
        entries_.erase(entries_.begin());
    return entries_.back().samples;
}

void EffectCache::drop(const std::string& file)
{
    std::erase_if(entries_, [&](const Entry& entry) { return entry.file == file; });
}

std::mutex& EffectCache::openingFiles()
{
    static std::mutex mutex;
    return mutex;
}

std::size_t EffectCache::bytes() const
{
    std::size_t total = 0;
    // `alen` is the decoded length in bytes, not the file's size: a second of 16-bit stereo at
    // 44100 Hz counts 176400.
    for (const Entry& entry : entries_)
        total += entry.samples->alen;
    return total;
}

} // namespace engine
