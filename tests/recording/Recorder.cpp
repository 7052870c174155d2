/*
 * Mixes the game's sound step by step and logs where each sound begins and breaks off. For each
 * chunk of a step, the audio engine renders the mix with this recorder as listener, and what each
 * sound gave is added to the speech or the rest and lengthens its stretch. The observer calls log
 * what the game starts and stops, then pass it on.
 */
#include "recording/Recorder.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

/// The mixer works in chunks of this many frames; a sound that starts, starts at one.
constexpr std::size_t kChunkFrames = 256;
constexpr std::size_t kStepFrames = kWaveRate / kStepsPerSecond;

// The checker looks for these very words in the log, so both must change together.
const char* nameOf(SoundKind kind)
{
    return kind == SoundKind::music ? "music" : kind == SoundKind::speech ? "speech" : "effect";
}

// The level is on the 16-bit scale: a frame of -0.5 and 0.2 gives 16383.5.
float louderSide(std::span<const float> frame)
{
    return std::max(std::abs(frame[0]), std::abs(frame[1])) * 32767;
}

/// The frames from the first that is not silent to the last that is not; a sound steps from silence or to it there.
std::span<const float> audible(std::span<const float> frames)
{
    constexpr float kSilent = 0.5f;
    std::size_t first = 0;
    std::size_t end = frames.size();
    while (first < end && louderSide(frames.subspan(first, 2)) < kSilent)
        first += 2;
    while (end > first && louderSide(frames.subspan(end - 2, 2)) < kSilent)
        end -= 2;
    return frames.subspan(first, end - first);
}

} // namespace

Recorder::Recorder(const std::string& folder, AudioObserver& next)
    : next_(next), mix_(folder + "/mix.wav"), speech_(folder + "/speech.wav"), rest_(folder + "/rest.wav"),
      log_(folder + "/sounds.log")
{
    Audio::get().setObserver(this);
    log_ << "# frame event ...; a stretch of sound is noted at its end: id kind start first last file\n";
}

Recorder::~Recorder()
{
    // Audio must not go on calling a recorder that is gone, so the next observer hears it directly
    // again.
    Audio::get().setObserver(&next_);
    // What still sounds is cut by the end of the recording, not by the game.
    for (const auto& [id, stretch] : stretches_)
        note("cut " + std::to_string(id) + ' ' + nameOf(stretch.kind));
}

void Recorder::mixStep()
{
    // The last chunk takes what is left: a step of 600 frames would go as 256, 256 and 88.
    for (std::size_t done = 0; done < kStepFrames; done += kChunkFrames)
        mixChunk(std::min(kChunkFrames, kStepFrames - done));
}

void Recorder::mixChunk(std::size_t frames)
{
    chunkFrames_ = frames;
    std::vector<std::int16_t> mixed(2 * frames);
    // Both must be silent and of full length before the render, as sounded adds into them.
    speechChunk_.assign(2 * frames, 0);
    restChunk_.assign(2 * frames, 0);
    Audio::get().render(mixed, this);
    mix_.write(std::span<const std::int16_t>(mixed));
    speech_.write(std::span<const float>(speechChunk_));
    rest_.write(std::span<const float>(restChunk_));
    frame_ += frames;

    // A sound that gave nothing in this chunk has ended, or paused.
    for (auto stretch = stretches_.begin(); stretch != stretches_.end();) {
        // A sound that filled the chunk ends exactly at frame_. With a chunk from 512 to 768, one
        // that gave 100 frames ends at 612 and one that gave none at 512 or before, so both are
        // closed here.
        if (stretch->second.end < frame_) {
            endStretch(stretch->first, stretch->second);
            stretch = stretches_.erase(stretch);
        } else {
            ++stretch;
        }
    }
}

void Recorder::sounded(SoundId id, SoundKind kind, std::span<const float> frames)
{
    // A stretch already under way is left as it is. The -1 means that nothing audible has come
    // yet; a stretch that stays silent is logged with a first level of 0.
    auto [stretch, isNew] = stretches_.try_emplace(id, Stretch{.kind = kind, .start = frame_, .first = -1});
    stretch->second.end = frame_ + frames.size() / 2;
    if (const auto heard = audible(frames); !heard.empty()) {
        if (stretch->second.first < 0)
            stretch->second.first = louderSide(heard.first(2));
        stretch->second.last = louderSide(heard.last(2));
    }
    std::vector<float>& stem = kind == SoundKind::speech ? speechChunk_ : restChunk_;
    std::transform(frames.begin(), frames.end(), stem.begin(), stem.begin(), std::plus());
    // The start of a music track brings no id, so an id takes the latest track's name when it
    // first sounds and keeps it after a pause.
    if (kind == SoundKind::music && !files_.contains(id))
        files_[id] = nextMusic_;
}

void Recorder::endStretch(SoundId id, const Stretch& stretch)
{
    const auto file = files_.find(id);
    // The line opens with the stretch's own end, not with frame_, which may already be further on.
    log_ << stretch.end << " stretch " << id << ' ' << nameOf(stretch.kind) << ' ' << stretch.start << ' '
         << std::lround(std::max(0.0f, stretch.first)) << ' ' << std::lround(stretch.last) << ' '
         << (file != files_.end() ? file->second : "") << '\n';
}

void Recorder::note(const std::string& line)
{
    log_ << frame_ << ' ' << line << '\n';
}

void Recorder::effectStarted(SoundId id, const std::string& file, bool loop)
{
    files_[id] = file;
    note("start " + std::to_string(id) + (loop ? " loop " : " once ") + file);
    next_.effectStarted(id, file, loop);
}

void Recorder::effectStopped(SoundId id)
{
    note("stop " + std::to_string(id));
    next_.effectStopped(id);
}

void Recorder::allEffectsStopped()
{
    note("stop-all");
    next_.allEffectsStopped();
}

void Recorder::musicStarted(const std::string& file)
{
    nextMusic_ = file;
    note("music " + file);
    next_.musicStarted(file);
}

void Recorder::musicStopped()
{
    note("music-stop");
    next_.musicStopped();
}
