#pragma once

#include "engine/core/Service.h"

#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Mixer;

/// Names one playing of an effect.
using SoundId = unsigned;
inline constexpr SoundId kNoSound = 0;

/// How a sound takes its place in the mix.
enum class SoundKind {
    music,
    effect,
    /// Ducks the music and the other effects while it sounds.
    speech,
};

/// Hears each sound as it goes into the mix, before the mix is limited: interleaved stereo frames from -1 to 1. On
/// whichever thread mixes.
class MixListener {
public:
    virtual ~MixListener() = default;
    virtual void sounded(SoundId id, SoundKind kind, std::span<const float> frames) = 0;
};

/// Is told what the game starts and stops, whether or not there is a device to play it.
class AudioObserver {
public:
    virtual ~AudioObserver() = default;

    virtual void effectStarted(SoundId id, const std::string& file, bool loop) = 0;
    virtual void effectStopped(SoundId id) = 0;
    virtual void allEffectsStopped() = 0;
    /// Ends the track before it.
    virtual void musicStarted(const std::string& file) = 0;
    virtual void musicStopped() = 0;
};

/// Sound effects, and one track of music. Every start, stop and change of volume glides, so that none clicks, and
/// the mix never reaches full scale. Without a device it is silent but answers and reports just the same.
class Audio : public Service<Audio> {
public:
    Audio();
    ~Audio();

    enum class Mixing {
        byDevice,
        /// The device plays silence, and `render` mixes, for a caller that keeps its own time, as a recording does.
        byCaller,
    };

    /// Opens the system's sound device; the host calls it before launch. False when there is none.
    bool openDevice(Mixing mixing = Mixing::byDevice);
    /// The observer, which may be null, must outlive its use.
    void setObserver(AudioObserver* observer) { observer_ = observer; }

    /// The effects that are speech.
    void setSpokenFiles(std::set<std::string> files) { spokenFiles_ = std::move(files); }

    /// Starts an effect over those that already sound. A file that cannot be played is logged and gives `kNoSound`.
    /// The same effect started again in the same step plays once, and gives the same id.
    SoundId playEffect(const std::string& file, bool loop = false);
    /// Does nothing when the effect has already ended.
    void stopEffect(SoundId id);
    void stopAllEffects();
    /// Decodes an effect on another thread, ahead of its first use.
    void preloadEffect(const std::string& file);
    /// Frees a decoded effect; where it still sounds, it plays to its end first.
    void unloadEffect(const std::string& file);
    /// From 0 to 1.
    void setEffectsVolume(float volume);

    /// Starts a track from its beginning, in place of the current one. A file that cannot be played is logged.
    void playMusic(const std::string& file, bool loop);
    void stopMusic();
    void pauseMusic() { setMusicPaused(true); }
    void resumeMusic() { setMusicPaused(false); }
    /// Whether a track has been started and has not ended. A paused one counts.
    bool isMusicPlaying() const;
    bool isMusicPaused() const { return musicPaused_; }
    /// From 0 to 1.
    void setMusicVolume(float volume);

    /// Mixes the next frames of interleaved stereo, once the device was opened to be mixed by its caller; otherwise, or
    /// without a device, gives silence.
    void render(std::span<std::int16_t> out, MixListener* listener = nullptr);

private:
    struct Start {
        std::string file;
        SoundId id;
    };

    void setMusicPaused(bool paused);
    /// The effect of that file started in this step, if any.
    SoundId startedThisStep(const std::string& file);

    std::unique_ptr<Mixer> mixer_; // Null without a device.
    AudioObserver* observer_ = nullptr;
    std::set<std::string> spokenFiles_;
    SoundId lastId_ = kNoSound;
    std::int64_t step_ = -1;
    std::vector<Start> startsThisStep_;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
    bool musicStarted_ = false;
    bool musicPaused_ = false;
};

} // namespace engine
