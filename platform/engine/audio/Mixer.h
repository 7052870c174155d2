#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/EffectCache.h"

#include <array>

namespace engine {

/// The open sound device. Effects are decoded whole and music is streamed. Private to the engine.
class Mixer {
    struct Device;

public:
    /// Null when the system has no sound device.
    static std::unique_ptr<Mixer> open();
    explicit Mixer(std::unique_ptr<Device> device);
    ~Mixer();

    EffectCache& effects() { return effects_; }

    /// With all channels busy, the oldest effect that does not loop gives way. A failure is logged.
    bool playEffect(SoundId id, const std::string& file, bool loop);
    void stopEffect(SoundId id);
    void stopAllEffects();
    void setEffectsVolume(float volume);

    /// A failure is logged.
    bool playMusic(const std::string& file, bool loop);
    void stopMusic();
    void setMusicPaused(bool paused);
    bool isMusicPlaying() const;
    void setMusicVolume(float volume);

private:
    static constexpr int kChannelCount = 24;

    struct Channel {
        SoundId id = kNoSound;
        bool loops = false;
        EffectCache::Samples samples;
    };

    int chooseChannel() const;

    std::unique_ptr<Device> device_; // First, so that it closes after all samples are freed.
    EffectCache effects_;
    std::array<Channel, kChannelCount> channels_;
};

} // namespace engine
