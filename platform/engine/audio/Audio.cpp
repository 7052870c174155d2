#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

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

Audio::Audio() = default;
Audio::~Audio() = default;

bool Audio::openDevice()
{
    if (!mixer_)
        mixer_ = Mixer::open();
    setEffectsVolume(effectsVolume_);
    setMusicVolume(musicVolume_);
    return mixer_ != nullptr;
}

SoundId Audio::playEffect(const std::string& file, bool loop)
{
    const SoundId id = ++lastId_;
    if (!isPresent(file) || (mixer_ && !mixer_->playEffect(id, file, loop)))
        return kNoSound;
    if (observer_)
        observer_->effectStarted(id, file, loop);
    return id;
}

void Audio::stopEffect(SoundId id)
{
    if (id == kNoSound)
        return;
    if (mixer_)
        mixer_->stopEffect(id);
    if (observer_)
        observer_->effectStopped(id);
}

void Audio::stopAllEffects()
{
    if (mixer_)
        mixer_->stopAllEffects();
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
        mixer_->setEffectsVolume(volume);
}

void Audio::playMusic(const std::string& file, bool loop)
{
    stopMusic();
    musicStarted_ = isPresent(file) && (!mixer_ || mixer_->playMusic(file, loop));
    if (musicStarted_ && observer_)
        observer_->musicStarted(file);
}

void Audio::stopMusic()
{
    if (!musicStarted_)
        return;
    musicStarted_ = musicPaused_ = false;
    if (mixer_)
        mixer_->stopMusic();
    if (observer_)
        observer_->musicStopped();
}

bool Audio::isMusicPlaying() const
{
    return musicStarted_ && (!mixer_ || mixer_->isMusicPlaying());
}

void Audio::setMusicVolume(float volume)
{
    musicVolume_ = volume;
    if (mixer_)
        mixer_->setMusicVolume(volume);
}

void Audio::setMusicPaused(bool paused)
{
    musicPaused_ = paused && musicStarted_;
    if (mixer_)
        mixer_->setMusicPaused(musicPaused_);
}

} // namespace engine
