#include "engine/audio/Mixer.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The rate of the sound files. Mixing at any other would resample each effect in the frame that first plays it.
constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kNoFormatChanges = 0;
constexpr std::size_t kEffectCacheBytes = 16 << 20; // About a minute and a half of sound.
constexpr int kAllChannels = -1;
constexpr int kForever = -1;

int toMixerVolume(float volume)
{
    return volume > 0 ? static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME)) : 0;
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// On a machine without a sound card ALSA prints a page of errors by itself, although the game is in good health.
void silenceAlsa()
{
    using Handler = decltype(&ignoreAlsaError);
    static void* const alsa = SDL_LoadObject("libasound.so.2");
    if (void* setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr)
        reinterpret_cast<int (*)(Handler)>(setHandler)(ignoreAlsaError);
}

} // namespace

struct Mixer::Device {
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    const bool opened = started && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr,
                                                       kNoFormatChanges) == 0;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};

    ~Device()
    {
        music.reset();
        if (opened)
            Mix_CloseAudio();
        Mix_Quit();
        if (started)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

std::unique_ptr<Mixer> Mixer::open()
{
    silenceAlsa();
    auto device = std::make_unique<Device>();
    if (device->opened)
        return std::make_unique<Mixer>(std::move(device));
    logInfo("no sound device, playing silently: %s", SDL_GetError());
    return nullptr;
}

Mixer::Mixer(std::unique_ptr<Device> device) : device_(std::move(device)), effects_(kEffectCacheBytes)
{
    Mix_AllocateChannels(kChannelCount);
}

Mixer::~Mixer() = default;

bool Mixer::playEffect(SoundId id, const std::string& file, bool loop)
{
    EffectCache::Samples samples = effects_.load(file);
    if (!samples)
        return false;

    const int channel = chooseChannel();
    if (Mix_PlayChannel(channel, samples.get(), loop ? kForever : 0) != channel) {
        logError("%s: cannot be played: %s", file.c_str(), Mix_GetError());
        return false;
    }
    channels_[channel] = {id, loop, std::move(samples)};
    return true;
}

int Mixer::chooseChannel() const
{
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (!Mix_Playing(channel))
            return channel;
    }
    const auto worth = [](const Channel& channel) { return std::pair(channel.loops, channel.id); };
    return static_cast<int>(std::ranges::min_element(channels_, {}, worth) - channels_.begin());
}

void Mixer::stopEffect(SoundId id)
{
    if (const auto channel = std::ranges::find(channels_, id, &Channel::id); channel != channels_.end()) {
        Mix_HaltChannel(static_cast<int>(channel - channels_.begin()));
        *channel = {};
    }
}

void Mixer::stopAllEffects()
{
    Mix_HaltChannel(kAllChannels);
    channels_ = {};
}

void Mixer::setEffectsVolume(float volume)
{
    Mix_Volume(kAllChannels, toMixerVolume(volume));
}

bool Mixer::playMusic(const std::string& file, bool loop)
{
    {
        const std::lock_guard opening(EffectCache::openingFiles());
        device_->music.reset(Mix_LoadMUS(files::resolve(file).c_str()));
    }
    if (device_->music && Mix_PlayMusic(device_->music.get(), loop ? kForever : 1) == 0)
        return true;
    logError("%s: cannot be played: %s", file.c_str(), Mix_GetError());
    return false;
}

void Mixer::stopMusic()
{
    Mix_HaltMusic();
    const std::lock_guard closing(EffectCache::openingFiles());
    device_->music.reset();
}

void Mixer::setMusicPaused(bool paused)
{
    if (paused)
        Mix_PauseMusic();
    else
        Mix_ResumeMusic();
}

bool Mixer::isMusicPlaying() const
{
    return Mix_PlayingMusic() != 0;
}

void Mixer::setMusicVolume(float volume)
{
    Mix_VolumeMusic(toMixerVolume(volume));
}

} // namespace engine
