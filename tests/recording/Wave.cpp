/*
 * Writes 16-bit stereo WAV files and reads their samples back. The constructor puts down a header
 * with zero sizes, each `write` appends samples and adds to `bytes_`, and the destructor
 * overwrites the header with the final count.
 */
#include "recording/Wave.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr std::size_t kHeaderBytes = 44;

template <class... Numbers>
std::string bytesOf(Numbers... numbers)
{
    // The argument's type sets the field's width: `16` gives four bytes, `Short{16}` two. Bytes
    // keep the host's order, while RIFF is little-endian.
    return (std::string(reinterpret_cast<const char*>(&numbers), sizeof numbers) + ...);
}

std::string header(std::uint32_t dataBytes)
{
    using Short = std::uint16_t;
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36.
    return "RIFF" + bytesOf(dataBytes + 36) + "WAVEfmt " +
           bytesOf(16, Short{1}, Short{2}, kWaveRate, kWaveRate * 4, Short{4}, Short{16}) + "data" + bytesOf(dataBytes);
}

} // namespace

WaveWriter::WaveWriter(const std::string& path) : file_(path, std::ios::binary)
{
    file_ << header(0);
    if (!file_)
        throw std::runtime_error(path + ": cannot be written");
}

WaveWriter::~WaveWriter()
{
    file_.seekp(0);
    file_ << header(bytes_);
}

void WaveWriter::write(std::span<const std::int16_t> samples)
{
    file_.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size_bytes()));
    bytes_ += samples.size_bytes();
}

void WaveWriter::write(std::span<const float> samples)
{
    std::vector<std::int16_t> converted(samples.size());
    // Clamping first keeps loud samples from wrapping: 1.5 becomes 32767, -1 becomes -32767.
    std::ranges::transform(samples, converted.begin(), [](float sample) {
        return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767));
    });
    write(converted);
}

std::vector<std::int16_t> readWave(const std::string& path)
{
    // Opening at the end makes `tellg` the file size.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file || file.tellg() < static_cast<std::streamoff>(kHeaderBytes))
        throw std::runtime_error(path + ": cannot be read");
    std::vector<std::int16_t> samples((static_cast<std::size_t>(file.tellg()) - kHeaderBytes) / 2);
    file.seekg(kHeaderBytes).read(reinterpret_cast<char*>(samples.data()), samples.size() * 2);
    return samples;
}
