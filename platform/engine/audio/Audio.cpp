/*
 * Passes the game's sound calls to the mixer, if a device is open, and tells the observer of them
 * either way. Ids, volumes and the music's state are kept here, so the answers do not depend on a
 * device. Effects and music draw their ids from one counter, so a listener to the mix never sees
 * the same id for both.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {

/// Asked even without a device, so that a silent run notices a missing sound too.
bool isPresent(const std::string& file)
{
    if (!file.empty() && files::exists(file))
        return true;
    logError("%s: no such sound", file.c_str());
    return false;
}

} // namespace

// Defined here because destroying the pointer to `Mixer` needs the whole class, which the header
// only declares.
Audio::Audio() = default;
Audio::~Audio() = default;

bool Audio::openDevice(Mixing mixing)
{
    // A second call keeps the open mixer, and with it the first call's mixing.
    if (!mixer_)
        mixer_ = Mixer::open(mixing == Mixing::byCaller);
    // Volumes set before there was a device have only been stored, so they are handed on now.
    setEffectsVolume(effectsVolume_);
    setMusicVolume(musicVolume_);
    return mixer_ != nullptr;
}

SoundId Audio::playEffect(const std::string& file, bool loop)
{
    // Twice at once would only be louder.
    if (const SoundId same = startedThisStep(file))
        return same;
    // A failed start uses up its id too. It is not recorded, so another try in the same step looks
    // for the file again.
    const SoundId id = ++lastId_;
    const SoundKind kind = spokenFiles_.contains(file) ? SoundKind::speech : SoundKind::effect;
    if (!isPresent(file) || (mixer_ && !mixer_->playEffect(id, kind, file, loop)))
        return kNoSound;
    startsThisStep_.push_back({file, id});
    if (observer_)
        observer_->effectStarted(id, file, loop);
    return id;
}

SoundId Audio::startedThisStep(const std::string& file)
{
    // The list is cleared on the first question in a new step, so `playEffect` must ask before it
    // records a start. Started twice in step 10, a file gives id 1 both times; in step 11 it gives
    // 2.
    if (const std::int64_t step = Clock::get().step(); step != step_) {
        step_ = step;
        startsThisStep_.clear();
    }
    const auto same = std::ranges::find(startsThisStep_, file, &Start::file);
    return same != startsThisStep_.end() ? same->id : kNoSound;
}

void Audio::stopEffect(SoundId id)
{
    if (id == kNoSound)
        return;
    if (mixer_)
        mixer_->mix()->stopEffect(id);
    if (observer_)
        observer_->effectStopped(id);
}

void Audio::stopAllEffects()
{
    if (mixer_)
        mixer_->mix()->stopAllEffects();
    if (observer_)
        observer_->allEffectsStopped();
}

void Audio::preloadEffect(const std::string& file)
{
    if (isPresent(file) && mixer_)
        mixer_->effects().loadInBackground(file);
}

void Audio::unloadEffect(const std::string& file)
{
    if (mixer_)
        mixer_->effects().drop(file);
}

void Audio::setEffectsVolume(float volume)
{
    effectsVolume_ = volume;
    if (mixer_)
        mixer_->mix()->setEffectsVolume(volume);
}

void Audio::playMusic(const std::string& file, bool loop)
{
    // The old track stops even if the new file turns out to be missing, and the observer hears of
    // the stop before the start. This also clears the pause, so a new track never starts paused.
    stopMusic();
    musicStarted_ = isPresent(file) && (!mixer_ || mixer_->playMusic(++lastId_, file, loop));
    if (musicStarted_ && observer_)
        observer_->musicStarted(file);
}

void Audio::stopMusic()
{
    if (!musicStarted_)
        return;
    musicStarted_ = musicPaused_ = false;
    if (mixer_)
        mixer_->mix()->stopMusic();
    if (observer_)
        observer_->musicStopped();
}

bool Audio::isMusicPlaying() const
{
    // Without a device nothing reaches its end, so a track counts as playing until it is stopped.
    return musicStarted_ && (!mixer_ || mixer_->mix()->isMusicPlaying());
}

void Audio::setMusicVolume(float volume)
{
    musicVolume_ = volume;
    if (mixer_)
        mixer_->mix()->setMusicVolume(volume);
}

void Audio::setMusicPaused(bool paused)
{
    // A pause without a started track is not remembered.
    musicPaused_ = paused && musicStarted_;
    if (mixer_)
        mixer_->mix()->setMusicPaused(musicPaused_);
}

void Audio::render(std::span<std::int16_t> out, MixListener* listener)
{
    std::ranges::fill(out, 0);
    if (mixer_)
        mixer_->render(out, listener);
}

} // namespace engine
