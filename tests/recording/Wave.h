#pragma once

#include <cstdint>
#include <fstream>
#include <span>
#include <string>
#include <vector>

/// 16-bit stereo at the mixer's rate, as the game plays it.
inline constexpr int kWaveRate = 44100;

/// A WAV file written as it grows. Its sizes are set when it closes.
class WaveWriter {
public:
    /// Throws when it cannot be made.
    explicit WaveWriter(const std::string& path);
    ~WaveWriter();

    void write(std::span<const std::int16_t> samples);
    void write(std::span<const float> samples);

private:
    std::ofstream file_;
    std::uint32_t bytes_ = 0;
};

/// The interleaved samples of a file that `WaveWriter` wrote. Throws when it cannot be read.
std::vector<std::int16_t> readWave(const std::string& path);
