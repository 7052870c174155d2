#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/MusicStream.h"
#include "engine/audio/Ramp.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

/// A decoded sound in interleaved stereo at the mixer's rate, kept alive by its owner.
struct DecodedSound {
    std::shared_ptr<const void> owner;
    std::span<const std::int16_t> samples;
};

/// What sounds, and how loudly: effects, speech and music, summed in floating point and limited once. Every start,
/// stop, pause and change of volume glides, and speech ducks all else under it. Not thread-safe: the mixer holds it
/// under a lock. Private to the engine.
class Mix {
public:
    static constexpr int kRate = 44100;

    /// With too many sounding, the oldest that does not loop fades out to make room.
    void playEffect(SoundId id, SoundKind kind, DecodedSound sound, bool loop);
    /// Fades it out; nothing happens when it has already ended.
    void stopEffect(SoundId id);
    void stopAllEffects();
    void setEffectsVolume(float volume);

    /// Fades in, while the track before fades out.
    void playMusic(SoundId id, std::unique_ptr<MusicStream> track);
    void stopMusic();
    void setMusicPaused(bool paused);
    /// Whether a track has been started and has not ended. A paused one counts.
    bool isMusicPlaying() const;
    void setMusicVolume(float volume);

    /// Mixes the next frames of interleaved stereo. The listener, if any, hears each sound as it goes into the mix.
    void render(std::span<std::int16_t> out, MixListener* listener = nullptr);

private:
    static constexpr std::size_t kChunkFrames = 256;
    using Chunk = std::array<float, 2 * kChunkFrames>;

    struct Sound {
        SoundId id;
        SoundKind kind;
        Ramp fade;
        bool leaving = false;
        bool ended = false;
    };
    struct Effect : Sound {
        DecodedSound decoded;
        bool loops;
        std::size_t next = 0;
    };
    struct Track : Sound {
        std::unique_ptr<MusicStream> stream;
        bool paused = false;
    };
    /// The gain of each group of sounds, for each frame of a chunk.
    struct Gains {
        std::array<float, kChunkFrames> music;
        std::array<float, kChunkFrames> effects;
        std::array<float, kChunkFrames> speech;
    };

    void renderChunk(std::span<std::int16_t> out, MixListener* listener);
    void prepareGains(std::size_t frames);
    std::size_t readEffect(Effect& effect, std::span<float> frames);
    std::size_t readTrack(Track& track, std::span<float> frames);
    void blend(Sound& sound, std::span<float> frames, std::span<float> bus, MixListener* listener) const;
    void makeRoom();
    void leave(Sound& sound, int frames);

    std::vector<Effect> effects_;
    std::vector<Track> tracks_;
    Ramp effectsVolume_{1};
    Ramp musicVolume_{1};
    Ramp duck_{1};
    Gains gains_;
    Limiter limiter_;
};

} // namespace engine
