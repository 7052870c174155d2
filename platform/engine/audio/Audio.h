#pragma once

#include "engine/core/Service.h"

#include <memory>
#include <string>

namespace engine {

class Mixer;

/// Names one playing of an effect.
using SoundId = unsigned;
inline constexpr SoundId kNoSound = 0;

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

/// Sound effects, and one track of music. Without a device it is silent but answers and reports just the same.
class Audio : public Service<Audio> {
public:
    Audio();
    ~Audio();

    /// Opens the system's sound device; the host calls it before launch. False when there is none.
    bool openDevice();
    /// The observer, which may be null, must outlive its use.
    void setObserver(AudioObserver* observer) { observer_ = observer; }

    /// Starts an effect over those that already sound. A file that cannot be played is logged and gives `kNoSound`.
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

private:
    void setMusicPaused(bool paused);

    std::unique_ptr<Mixer> mixer_; // Null without a device.
    AudioObserver* observer_ = nullptr;
    SoundId lastId_ = kNoSound;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
    bool musicStarted_ = false;
    bool musicPaused_ = false;
};

} // namespace engine
