#pragma once

#include "engine/audio/EffectCache.h"
#include "engine/audio/Mix.h"

#include <mutex>

namespace engine {

/// The open sound device, which plays the mix. Effects are decoded whole and music is streamed. Private to the
/// engine.
class Mixer {
    struct Device;

public:
    /// The mix, kept from the device's thread while this lives.
    class Access {
    public:
        Access(std::mutex& mutex, Mix& mix) : lock_(mutex), mix_(mix) {}
        Mix* operator->() const { return &mix_; }

    private:
        std::lock_guard<std::mutex> lock_;
        Mix& mix_;
    };

    /// Null when the system has no sound device. A mixer for its caller leaves the device silent.
    static std::unique_ptr<Mixer> open(bool forCaller);
    Mixer(std::unique_ptr<Device> device, bool forCaller);
    ~Mixer();

    EffectCache& effects() { return effects_; }
    Access mix() { return {mutex_, mix_}; }

    /// A failure is logged.
    bool playEffect(SoundId id, SoundKind kind, const std::string& file, bool loop);
    /// A failure is logged.
    bool playMusic(SoundId id, const std::string& file, bool loop);

    /// Mixes the next frames, if the mixer is the caller's; leaves them as they are otherwise.
    void render(std::span<std::int16_t> out, MixListener* listener);

private:
    static void feed(void* mixer, std::uint8_t* stream, int bytes);

    std::unique_ptr<Device> device_; // First, so that it closes after all samples are freed.
    EffectCache effects_;
    std::mutex mutex_;
    Mix mix_;
    const bool forCaller_;
};

} // namespace engine
