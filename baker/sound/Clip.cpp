/*
 * Holds a clip as one vector of floats in which the samples of the two channels alternate, and
 * edits it in place. Times are turned into indices that fall on the first channel, so cuts, mixes
 * and loops never swap the channels. Trimming builds on the other methods: it measures the peak,
 * cuts relative to it, and fades by shaping.
 */
#include "sound/Clip.h"

#include "core/Files.h"

#include <algorithm>
#include <cmath>

namespace baker::sound {
namespace {

/// Decibels from the peak below which the ends of a clip are not missed.
constexpr double kFaint = -46;
/// The seconds of faint sound that a trim keeps, to fade over.
constexpr double kTrimFade = 0.02;

// Rounds to a whole moment before counting channels: 0.5 s is 22050 moments and index 44100. The
// time must not be negative, as the result is unsigned.
size_t indexAt(double seconds)
{
    return static_cast<size_t>(std::lround(seconds * Clip::kRate)) * Clip::kChannels;
}

// The whole division gives both samples of a moment the same time, so an envelope treats the
// channels alike.
double timeAt(size_t index)
{
    return static_cast<double>(index / Clip::kChannels) / Clip::kRate;
}

double amplitude(double decibels)
{
    return std::pow(10, decibels / 20);
}

auto louderThan(double decibels)
{
    return [threshold = amplitude(decibels)](float sample) { return std::abs(sample) > threshold; };
}

} // namespace

Clip Clip::load(const fs::path& path)
{
    const std::string bytes = readFile(path);
    Clip clip;
    // Bytes at the end that do not make up a whole float are dropped.
    clip.samples_.resize(bytes.size() / sizeof(float));
    bytes.copy(reinterpret_cast<char*>(clip.samples_.data()), clip.samples_.size() * sizeof(float));
    return clip;
}

void Clip::save(const fs::path& path) const
{
    writeFile(path, {reinterpret_cast<const char*>(samples_.data()), samples_.size() * sizeof(float)});
}

Clip Clip::fromMono(const std::vector<float>& samples)
{
    Clip clip;
    clip.samples_.reserve(samples.size() * kChannels);
    for (const float sample : samples)
        clip.samples_.insert(clip.samples_.end(), kChannels, sample);
    return clip;
}

std::vector<float> Clip::mono() const
{
    std::vector<float> result(samples_.size() / kChannels);
    for (size_t i = 0; i < samples_.size(); ++i)
        result[i / kChannels] += samples_[i] / kChannels;
    return result;
}

double Clip::duration() const
{
    return timeAt(samples_.size());
}

double Clip::peak() const
{
    float largest = 0;
    for (const float sample : samples_)
        largest = std::max(largest, std::abs(sample));
    return 20 * std::log10(largest);
}

double Clip::loudness(double window) const
{
    // The window slides one sample at a time: the energy gains the newest and loses the one that
    // falls out. It must not be empty, since its width is the divisor.
    const size_t width = indexAt(window);
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < samples_.size(); ++i) {
        energy += samples_[i] * samples_[i];
        if (i >= width)
            energy -= samples_[i - width] * samples_[i - width];
        most = std::max(most, energy);
    }
    // Divides by the full window even when the clip is shorter, as if silence followed. A steady
    // 0.5 lasting half the window gives 0.125, about -9 decibels.
    return 10 * std::log10(most / width);
}

void Clip::amplify(double decibels)
{
    const double factor = amplitude(decibels);
    for (float& sample : samples_)
        sample *= factor;
}

void Clip::shape(const std::function<double(double)>& envelope)
{
    for (size_t i = 0; i < samples_.size(); ++i)
        samples_[i] *= envelope(timeAt(i));
}

void Clip::mix(const Clip& other, double start)
{
    const size_t offset = indexAt(start);
    // Only ever lengthens the clip; a start past its end leaves silence between.
    samples_.resize(std::max(samples_.size(), offset + other.samples_.size()));
    for (size_t i = 0; i < other.samples_.size(); ++i)
        samples_[offset + i] += other.samples_[i];
}

void Clip::resize(double seconds)
{
    samples_.resize(indexAt(seconds));
}

void Clip::trimStart()
{
    const auto first = std::ranges::find_if(samples_, louderThan(peak() + kFaint));
    // If the first loud sample is at 1 s, the clip starts at 0.98 s and the fade is complete just
    // there. One before 0.02 s cuts nothing but is still faded.
    const double start = std::max(0.0, timeAt(first - samples_.begin()) - kTrimFade);
    samples_.erase(samples_.begin(), samples_.begin() + indexAt(start));
    shape([](double time) { return std::min(1.0, time / kTrimFade); });
}

void Clip::trimEnd()
{
    const auto last = std::find_if(samples_.rbegin(), samples_.rend(), louderThan(peak() + kFaint));
    // The reversed search gives the index just past the last loud sample. In silence nothing is
    // louder than the threshold, and 0.02 s remain.
    const double end = timeAt(samples_.rend() - last) + kTrimFade;
    resize(end);
    shape([end](double time) { return std::min(1.0, (end - time) / kTrimFade); });
}

void Clip::wrap(double seconds)
{
    const size_t length = indexAt(seconds);
    // For a loop of 10 s, the sound from 10 to 12 s is added to the first 2 s; a longer rest goes
    // round again. A clip that is too short is filled up with silence by the resize.
    for (size_t i = length; i < samples_.size(); ++i)
        samples_[i % length] += samples_[i];
    samples_.resize(length);
}

} // namespace baker::sound
