/*
 * Plays effects and music through the engine under two stored volumes, and adds a repeating effect
 * and a timed sequence on top. Both of these run on named scheduler timers and start their sounds
 * through `playSound`, so the volume check and the count of requests cover them as well. A new
 * sequence entry is started by the timer of the one before it, and the callback for the end comes
 * after the last delay.
 */
#include "AudioHelper.h"

#include "DataHelper.h"
#include "Sounds.h"
#include "StoredKeys.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Scheduler.h"

#include <sstream>
#include <utility>

using namespace engine;

namespace {

constexpr float kFullVolume = 1;
constexpr auto kLoopTimer = "KWAudioHelper::playLoopSound";
constexpr auto kQueueTimer = "KWAudioHelper::doPlaySounds";

Timers& timers()
{
    return Scheduler::get().timers();
}

/// False also for a stored volume that is not a number.
bool isAudible(float volume)
{
    return volume > 0;
}

/// Speech ducks all else under it, so that a child hears every word.
std::set<std::string> spokenFiles()
{
    std::set<std::string> files;
    // An unreadable list is logged and leaves the set empty, so no file is then marked as speech.
    const auto list = files::read(sounds::kSpokenFiles);
    if (!list)
        logError("%s: cannot be read", sounds::kSpokenFiles);
    std::istringstream lines(list.value_or(""));
    for (std::string line; std::getline(lines, line);)
        files.insert(line);
    return files;
}

} // namespace

AudioHelper* AudioHelper::getInstance()
{
    return &service<AudioHelper>();
}

AudioHelper::AudioHelper()
    : musicVolume(DataHelper::getInstance()->getFloat(storedKeys::kMusicVolume, kFullVolume)),
      soundVolume(DataHelper::getInstance()->getFloat(storedKeys::kSoundVolume, kFullVolume))
{
    audio.setMusicVolume(musicVolume);
    audio.setEffectsVolume(soundVolume);
    audio.setSpokenFiles(spokenFiles());
}

// The timers' callbacks hold `this`, so they must not outlive the object.
AudioHelper::~AudioHelper()
{
    timers().cancel(kLoopTimer);
    timers().cancel(kQueueTimer);
}

SoundId AudioHelper::playSound(const std::string& path, bool loop)
{
    // Counted before the volume is checked, so a muted request still shows in `soundsAskedFor`.
    ++soundsAsked;
    return isAudible(soundVolume) ? audio.playEffect(path, loop) : kNoSound;
}

void AudioHelper::stopSound(SoundId id)
{
    audio.stopEffect(id);
}

void AudioHelper::preloadSound(const std::string& path)
{
    audio.preloadEffect(path);
}

void AudioHelper::unloadSound(const std::string& path)
{
    audio.unloadEffect(path);
}

void AudioHelper::playMusic(const std::string& path, bool loop)
{
    // A muted request does not change `playingMusic`, which keeps the last track that was really
    // started.
    if (!isAudible(musicVolume)) {
        audio.stopMusic();
    } else if (path != playingMusic || !audio.isMusicPlaying()) {
        playingMusic = path;
        audio.playMusic(path, loop);
    }
}

void AudioHelper::playLoopSound(const std::string& path, float interval, int count)
{
    // The count is renewed before the early return, and the running timer is left alone, so
    // repeated calls neither restart the sound nor shift its rhythm. A count of 3 gives four
    // plays: one at once and three on ticks.
    loopRepeatsLeft = count;
    if (path == loopSoundPath)
        return;

    loopSoundPath = path;
    playSound(path);
    timers().every(interval, kLoopTimer, [this] { loopSoundTick(); });
}

void AudioHelper::loopSoundTick()
{
    // At zero the timer goes on ticking silently and the path is kept. A later request for the
    // same effect is therefore heard at the next tick, not at once.
    if (loopRepeatsLeft > 0) {
        --loopRepeatsLeft;
        playSound(loopSoundPath);
    }
}

void AudioHelper::stopLoopSound()
{
    // With the path cleared, the next request counts as new, even for the same effect, and sounds
    // at once.
    loopSoundPath.clear();
    timers().cancel(kLoopTimer);
}

void AudioHelper::playSounds(const std::vector<_SoundEffect>& effects)
{
    soundQueue.insert(soundQueue.end(), effects.begin(), effects.end());
    // A pending timer means that a sequence is under way and will reach the new entries by itself.
    // Passing an empty list while idle finishes at once and calls `onQueueFinished`.
    if (!timers().has(kQueueTimer))
        doPlaySounds();
}

void AudioHelper::doPlaySounds()
{
    // Reached one delay after the last entry: with delays of 1 and 2 seconds, sounds start at 0
    // and 1 and the end is reported at 3.
    if (soundQueue.empty()) {
        // The member is emptied before the call, so the callback can set a new `onQueueFinished`
        // without having it wiped afterwards.
        if (const auto finished = std::exchange(onQueueFinished, nullptr))
            finished();
        return;
    }

    const _SoundEffect next = std::move(soundQueue.front());
    soundQueue.pop_front();
    // A pause leaves `queuedSoundId` at the sound before it, which `stopSounds` can then still
    // stop.
    if (!next.path.empty())
        queuedSoundId = playSound(next.path);
    timers().after(next.delay, kQueueTimer, [this] { doPlaySounds(); });
}

void AudioHelper::stopSounds()
{
    stopSound(queuedSoundId);
    soundQueue.clear();
    timers().cancel(kQueueTimer);
}

void AudioHelper::stopAllSound()
{
    audio.stopAllEffects();
    stopSounds();
    stopLoopSound();
}

void AudioHelper::changeMusicVolume(float volume)
{
    if (volume == musicVolume)
        return;
    musicVolume = volume;
    audio.setMusicVolume(volume);
    if (!isAudible(volume))
        audio.stopMusic();
    DataHelper::getInstance()->setFloat(storedKeys::kMusicVolume, volume);
}

void AudioHelper::changeSoundVolume(float volume)
{
    if (volume == soundVolume)
        return;
    soundVolume = volume;
    audio.setEffectsVolume(volume);
    DataHelper::getInstance()->setFloat(storedKeys::kSoundVolume, volume);
}

void playSound(const std::string& path)
{
    AudioHelper::getInstance()->playSound(path);
}
