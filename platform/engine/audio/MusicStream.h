#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

struct mpg123_handle_struct;

namespace engine {

/// A track decoded as it plays, a little at a time, on the thread that mixes. Private to the engine.
class MusicStream {
public:
    /// Null, and logged, when the file cannot be played.
    static std::unique_ptr<MusicStream> open(const std::string& file, bool loop);
    ~MusicStream();
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    /// Fills interleaved stereo frames, from -1 to 1. Gives fewer only when a track that does not loop has ended.
    std::size_t read(std::span<float> stereo);

private:
    MusicStream(mpg123_handle_struct* decoder, bool loop) : decoder_(decoder), loop_(loop) {}

    mpg123_handle_struct* decoder_;
    bool loop_;
};

} // namespace engine
