#include "engine/audio/Mixer.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstring>

namespace engine {
namespace {

constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kNoFormatChanges = 0;
constexpr std::size_t kEffectCacheBytes = 16 << 20; // About a minute and a half of sound.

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

/// SDL_mixer opens the device and decodes the effects; the mix is ours, fed through its hook for music, which
/// runs before its own channels, of which there are none.
struct Mixer::Device {
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The rate of the sound files: mixing at any other would resample each effect in the frame that first plays it.
    const bool opened = started && Mix_OpenAudioDevice(Mix::kRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr,
                                                       kNoFormatChanges) == 0;

    ~Device()
    {
        if (opened)
            Mix_CloseAudio();
        Mix_Quit();
        if (started)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

std::unique_ptr<Mixer> Mixer::open(bool forCaller)
{
    silenceAlsa();
    auto device = std::make_unique<Device>();
    if (device->opened)
        return std::make_unique<Mixer>(std::move(device), forCaller);
    logInfo("no sound device, playing silently: %s", SDL_GetError());
    return nullptr;
}

Mixer::Mixer(std::unique_ptr<Device> device, bool forCaller)
    : device_(std::move(device)), effects_(kEffectCacheBytes), forCaller_(forCaller)
{
    Mix_AllocateChannels(0);
    Mix_HookMusic(feed, this);
}

Mixer::~Mixer()
{
    // Once the hook is gone, the device's thread no longer reaches the mix.
    Mix_HookMusic(nullptr, nullptr);
}

void Mixer::feed(void* mixer, std::uint8_t* stream, int bytes)
{
    auto& self = *static_cast<Mixer*>(mixer);
    const std::span out(reinterpret_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t));
    if (self.forCaller_) {
        std::memset(stream, 0, bytes);
        return;
    }
    const std::lock_guard lock(self.mutex_);
    self.mix_.render(out);
}

bool Mixer::playEffect(SoundId id, SoundKind kind, const std::string& file, bool loop)
{
    const EffectCache::Samples samples = effects_.load(file);
    if (!samples)
        return false;
    const std::span decoded(reinterpret_cast<const std::int16_t*>(samples->abuf), samples->alen / sizeof(std::int16_t));
    mix()->playEffect(id, kind, {samples, decoded}, loop);
    return true;
}

bool Mixer::playMusic(SoundId id, const std::string& file, bool loop)
{
    std::unique_ptr<MusicStream> stream = MusicStream::open(file, loop);
    if (!stream)
        return false;
    mix()->playMusic(id, std::move(stream));
    return true;
}

void Mixer::render(std::span<std::int16_t> out, MixListener* listener)
{
    if (forCaller_)
        mix()->render(out, listener);
}

} // namespace engine
