#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

/// The effects played most recently, decoded for the open device. Private to the engine.
class EffectCache {
public:
    /// Shared with the channels that play it, so that leaving the cache never cuts a sound off.
    using Samples = std::shared_ptr<Mix_Chunk>;

    explicit EffectCache(std::size_t byteLimit);
    /// Waits for a decoding that has begun, and cancels those that have not.
    ~EffectCache();
    EffectCache(const EffectCache&) = delete;
    EffectCache& operator=(const EffectCache&) = delete;

    /// Decodes the file unless it is cached, and makes room by dropping what was used longest ago. A failure is
    /// logged and gives null.
    Samples load(const std::string& file);
    /// Decodes the file on another thread, so that its first playing takes no time. A failure is logged on the main
    /// thread; a `load` before the decoding ends decodes it there and then.
    void loadInBackground(const std::string& file);
    void drop(const std::string& file);
    /// The size of all cached samples.
    std::size_t bytes() const;

    /// Held while a file is opened for decoding: SDL_mixer's decoders share state between threads.
    static std::mutex& openingFiles();

private:
    struct Entry {
        std::string file;
        Samples samples;
    };

    /// What the decoding threads share with the cache, which may go before they are done.
    struct Lifetime;

    Samples keep(const std::string& file, Samples samples);

    std::size_t byteLimit_;
    std::vector<Entry> entries_; // The one used last is at the back.
    std::vector<std::string> decoding_;
    std::shared_ptr<Lifetime> lifetime_;
};

} // namespace engine
