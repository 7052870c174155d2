#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

/// The effects played most recently, decoded for the open device. Private to the engine.
class EffectCache {
public:
    /// Shared with the channels that play it, so that leaving the cache never cuts a sound off.
    using Samples = std::shared_ptr<Mix_Chunk>;

    explicit EffectCache(std::size_t byteLimit) : byteLimit_(byteLimit) {}

    /// Decodes the file unless it is cached, and makes room by dropping what was used longest ago. A failure is
    /// logged and gives null.
    Samples load(const std::string& file);
    void drop(const std::string& file);
    /// The size of all cached samples.
    std::size_t bytes() const;

private:
    struct Entry {
        std::string file;
        Samples samples;
    };

    std::size_t byteLimit_;
    std::vector<Entry> entries_; // The one used last is at the back.
};

} // namespace engine
