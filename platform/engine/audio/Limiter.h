#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace engine {

/// Keeps the mix under a ceiling below full scale. It looks two short blocks ahead, and lowers the gain in a straight
/// line before a peak and raises it slowly after, so that it neither clips nor leaves a step. Private to the engine.
class Limiter {
public:
    /// Turns interleaved stereo frames into the device's samples, as many, a fixed few frames late.
    void process(std::span<const float> stereo, std::span<std::int16_t> out);

private:
    static constexpr int kBlockFrames = 64;
    static constexpr int kBlocks = 3;

    void endBlock();

    std::array<std::array<float, 2 * kBlockFrames>, kBlocks> blocks_{};
    /// The most gain that each block can take.
    std::array<float, kBlocks> allowed_{1, 1, 1};
    int filling_ = 0;
    int frame_ = 0;
    float peak_ = 0;
    float gain_ = 1;
    float gainStep_ = 0;
};

} // namespace engine
