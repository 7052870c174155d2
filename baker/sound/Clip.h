#pragma once

#include <filesystem>
#include <functional>
#include <vector>

namespace baker::sound {

/// A stretch of stereo sound. Times are in seconds, and levels in decibels from full scale.
class Clip {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    /// Reads and writes raw interleaved 32-bit floats.
    static Clip load(const std::filesystem::path& path);
    void save(const std::filesystem::path& path) const;

    /// The same sound in every channel, and the mean of the channels.
    static Clip fromMono(const std::vector<float>& samples);
    std::vector<float> mono() const;

    double duration() const;

    /// The level of the largest sample; minus infinity for silence.
    double peak() const;

    /// The mean power of the loudest `window` seconds.
    double loudness(double window) const;

    void amplify(double decibels);

    /// Multiplies the sound by `envelope` of the time.
    void shape(const std::function<double(double)>& envelope);

    /// Adds `other`, from the time `start` on.
    void mix(const Clip& other, double start);

    /// Cuts the clip, or extends it with silence.
    void resize(double seconds);

    /// Drops what is too faint to hear from the start, or from the end, and fades the cut.
    void trimStart();
    void trimEnd();

    /// Makes a loop: what rings on past `seconds` is heard over the beginning.
    void wrap(double seconds);

private:
    std::vector<float> samples_;
};

} // namespace baker::sound
