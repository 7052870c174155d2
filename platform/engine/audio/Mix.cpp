/*
 * Mixes effects and music tracks chunk by chunk into a float bus, which the limiter turns into the
 * output. Each chunk first works out the gains of the groups, then reads every sound into a
 * scratch buffer, scales it and adds it to the bus. Stopping a sound only marks it as leaving and
 * starts its fade; rendering carries on until the fade is over, marks the sound as ended and then
 * erases it.
 */
#include "engine/audio/Mix.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kMostEffects = 24;

// How many frames each change takes. Quick enough not to blur a tap, slow enough to leave no step.
constexpr int kEffectFadeOut = Mix::kRate / 100;
constexpr int kMusicFade = Mix::kRate / 50;
constexpr int kVolumeGlide = Mix::kRate / 50;

/// While anyone speaks, the music and the other effects give way by 10 dB.
constexpr float kDuckGain = 0.316f;
constexpr int kDuckAttack = Mix::kRate / 100;
// Multiplied before it is divided, which gives 13230 frames or 0.3 s; in whole numbers 3 / 10
// alone would be 0.
constexpr int kDuckRelease = Mix::kRate * 3 / 10;

} // namespace

void Mix::playEffect(SoundId id, SoundKind kind, DecodedSound sound, bool loop)
{
    makeRoom();
    effects_.push_back({{.id = id, .kind = kind, .fade = Ramp(1)}, std::move(sound), loop});
}

void Mix::makeRoom()
{
    // Effects that are fading out no longer count, so for a moment more than `kMostEffects` may
    // sound.
    std::vector<Effect*> staying;
    for (Effect& effect : effects_) {
        if (!effect.leaving)
            staying.push_back(&effect);
    }
    if (staying.size() < kMostEffects)
        return;
    // Pairs compare the loop flag first, then the id, and false sorts before true. Of a looping 5
    // and the plain 6 and 7, 6 leaves; a loop goes only when all of them loop.
    const auto worth = [](const Effect* effect) { return std::pair(effect->loops, effect->id); };
    leave(**std::ranges::min_element(staying, {}, worth), kEffectFadeOut);
}

void Mix::leave(Sound& sound, int frames)
{
    sound.leaving = true;
    sound.fade.glide(0, frames);
}

void Mix::stopEffect(SoundId id)
{
    for (Effect& effect : effects_) {
        if (effect.id == id && !effect.leaving)
            leave(effect, kEffectFadeOut);
    }
}

void Mix::stopAllEffects()
{
    for (Effect& effect : effects_)
        leave(effect, kEffectFadeOut);
}

void Mix::setEffectsVolume(float volume)
{
    effectsVolume_.glide(volume, kVolumeGlide);
}

void Mix::playMusic(SoundId id, std::unique_ptr<MusicStream> track)
{
    // The old track stays in `tracks_` while it fades, so both are mixed for the length of the
    // crossfade.
    stopMusic();
    tracks_.push_back({{.id = id, .kind = SoundKind::music, .fade = Ramp(0)}, std::move(track)});
    tracks_.back().fade.glide(1, kMusicFade);
}

void Mix::stopMusic()
{
    for (Track& track : tracks_) {
        // A paused track that has faded out is no longer mixed, and so would never see its fade end.
        track.ended |= track.paused && track.fade.value() == 0;
        leave(track, kMusicFade);
    }
}

void Mix::setMusicPaused(bool paused)
{
    for (Track& track : tracks_) {
        // A track that was stopped must not be touched, or resuming would fade it in again.
        if (!track.leaving) {
            track.paused = paused;
            track.fade.glide(paused ? 0 : 1, kMusicFade);
        }
    }
}

bool Mix::isMusicPlaying() const
{
    return std::ranges::any_of(tracks_, [](const Track& track) { return !track.leaving && !track.ended; });
}

void Mix::setMusicVolume(float volume)
{
    musicVolume_.glide(volume, kVolumeGlide);
}

void Mix::render(std::span<std::int16_t> out, MixListener* listener)
{
    // `gains_` and the scratch buffers hold one chunk, so longer output is split: 1200 samples
    // become 512, 512 and 176.
    for (std::size_t start = 0; start < out.size(); start += 2 * kChunkFrames)
        renderChunk(out.subspan(start, std::min(2 * kChunkFrames, out.size() - start)), listener);
}

void Mix::renderChunk(std::span<std::int16_t> out, MixListener* listener)
{
    const std::size_t frames = out.size() / 2;
    prepareGains(frames);
    Chunk bus{};
    // One buffer serves every sound in turn, so the frames a listener is given are overwritten by
    // the next sound.
    Chunk own;
    const std::span ownFrames = std::span(own).first(2 * frames);
    for (Track& track : tracks_) {
        // A paused track that has faded out holds its place in the tune.
        if (!track.paused || track.fade.value() > 0)
            blend(track, ownFrames.first(2 * readTrack(track, ownFrames)), bus, listener);
    }
    for (Effect& effect : effects_)
        blend(effect, ownFrames.first(2 * readEffect(effect, ownFrames)), bus, listener);
    std::erase_if(tracks_, [](const Track& track) { return track.ended; });
    std::erase_if(effects_, [](const Effect& effect) { return effect.ended; });
    // Runs even when nothing sounds, because the limiter holds back its last blocks and more
    // frames must push them out.
    limiter_.process(std::span(bus).first(2 * frames), out);
}

void Mix::prepareGains(std::size_t frames)
{
    // Speech that is fading out no longer counts, so the rest begins to rise again while it fades.
    const bool speaking = std::ranges::any_of(
        effects_, [](const Effect& effect) { return effect.kind == SoundKind::speech && !effect.leaving; });
    const float duck = speaking ? kDuckGain : 1;
    // The glide starts only when the target changes. The release spans about 52 chunks, and
    // starting it anew in each would keep putting off its end.
    if (duck_.target() != duck)
        duck_.glide(duck, speaking ? kDuckAttack : kDuckRelease);
    for (std::size_t i = 0; i < frames; ++i) {
        const float ducked = duck_.next();
        // Each `next` moves its ramp on by a frame, so the volume is read once and shared by
        // effects and speech; a second call would run the glide at double speed.
        const float effects = effectsVolume_.next();
        gains_.music[i] = musicVolume_.next() * ducked;
        gains_.effects[i] = effects * ducked;
        gains_.speech[i] = effects;
    }
}

std::size_t Mix::readTrack(Track& track, std::span<float> frames)
{
    const std::size_t read = track.stream->read(frames);
    // A short read means that the track has run out. The count is in frames, hence the doubling by
    // the caller.
    track.ended |= read < frames.size() / 2;
    return read;
}

std::size_t Mix::readEffect(Effect& effect, std::span<float> frames)
{
    const std::span<const std::int16_t> samples = effect.decoded.samples;
    const std::size_t length = samples.size() / 2;
    std::size_t read = 0;
    // The check of `length` keeps a looping sound without samples from spinning here forever; it
    // reads nothing and so ends. A loop of 100 frames fills a chunk of 256 with 100, 100 and 56,
    // and goes on from frame 56 next time.
    while (read < frames.size() / 2 && length > 0) {
        if (effect.next == length) {
            if (!effect.loops)
                break;
            effect.next = 0;
        }
        const std::size_t count = std::min(frames.size() / 2 - read, length - effect.next);
        for (std::size_t i = 0; i < 2 * count; ++i)
            frames[2 * read + i] = samples[2 * effect.next + i] / 32768.0f;
        read += count;
        effect.next += count;
    }
    // A sound that fills the chunk exactly is not marked yet; the next chunk reads nothing from it
    // and ends it.
    effect.ended |= read < frames.size() / 2;
    return read;
}

void Mix::blend(Sound& sound, std::span<float> frames, std::span<float> bus, MixListener* listener) const
{
    const auto& group = sound.kind == SoundKind::music    ? gains_.music
                        : sound.kind == SoundKind::speech ? gains_.speech
                                                          : gains_.effects;
    for (std::size_t i = 0; i < frames.size() / 2; ++i) {
        const float gain = sound.fade.next() * group[i];
        for (std::size_t channel = 2 * i; channel < 2 * i + 2; ++channel) {
            // Scaled in place, so that the listener hears the sound with its fade, volume and
            // ducking applied.
            frames[channel] *= gain;
            bus[channel] += frames[channel];
        }
    }
    if (listener && !frames.empty())
        listener->sounded(sound.id, sound.kind, frames);
    // Both conditions are needed: a paused track also rests at 0 but must stay. An effect's fade
    // of 441 frames ends in the second full chunk, after 256 and 185.
    sound.ended |= sound.leaving && sound.fade.value() == 0;
}

} // namespace engine
