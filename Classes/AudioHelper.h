#pragma once

#include "engine/audio/Audio.h"

#include <deque>
#include <functional>
#include <limits>
#include <string>
#include <vector>

/// One entry of a sequence of sounds.
struct _SoundEffect {
    /// Empty for a pause.
    std::string path;
    /// Seconds from the start of this entry to the start of the next.
    float delay = 0;
};

/// The game's one sound player: effects, music, a repeating effect and a sequence of effects, under two stored
/// volumes. At a volume of 0 nothing is started at all.
class AudioHelper {
public:
    /// The count for a repeating sound that goes on until it is stopped.
    static constexpr int kUntilStopped = std::numeric_limits<int>::max();

    static AudioHelper* getInstance();
    AudioHelper();
    ~AudioHelper();

    /// Starts an effect and returns its id, or 0 when nothing plays.
    engine::SoundId playSound(const std::string& path, bool loop = false);
    /// How many effects have been asked for, at any volume: tells whether what ran in between asked for one.
    int soundsAskedFor() const { return soundsAsked; }
    void stopSound(engine::SoundId id);
    void preloadSound(const std::string& path);
    void unloadSound(const std::string& path);

    /// Starts a track, unless that same track is already playing.
    void playMusic(const std::string& path, bool loop = true);

    /// Plays an effect now and `count` more times, `interval` seconds apart. Asking again for the same effect only
    /// renews the count, so a tool may call this on every move.
    void playLoopSound(const std::string& path, float interval, int count);
    /// Ends the repeats; what already sounds is not cut off.
    void stopLoopSound();

    /// Appends to the sequence, and starts it if it is idle.
    void playSounds(const std::vector<_SoundEffect>& effects);
    /// Cuts the sequence off, without calling or clearing `onQueueFinished`.
    void stopSounds();

    /// Stops every effect, the sequence and the repeating sound. The music plays on.
    void stopAllSound();

    /// Sets and stores the volume. At 0 the music stops, and only the next `playMusic` brings it back.
    void changeMusicVolume(float volume);
    /// Sets and stores the volume of the effects.
    void changeSoundVolume(float volume);

    /// Called once, and cleared, when a sequence runs out.
    std::function<void()> onQueueFinished;

private:
    void loopSoundTick();
    void doPlaySounds();

    engine::Audio& audio = engine::Audio::get();
    float musicVolume;
    float soundVolume;
    std::string playingMusic;
    std::string loopSoundPath;
    int loopRepeatsLeft = 0;
    std::deque<_SoundEffect> soundQueue;
    engine::SoundId queuedSoundId = engine::kNoSound;
    int soundsAsked = 0;
};

/// Plays an effect once: short for `AudioHelper::getInstance()->playSound(path)`.
void playSound(const std::string& path);
