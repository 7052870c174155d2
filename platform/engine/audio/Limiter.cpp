#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// -1 dBFS: a player's converter rebuilds the wave between samples, and its peaks stand above them.
constexpr float kCeiling = 0.891f;
/// How much the gain may rise in a block after a peak has passed: from half to full in about 0.1 s.
constexpr float kRelease = 0.015f;

} // namespace

void Limiter::process(std::span<const float> stereo, std::span<std::int16_t> out)
{
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
        auto& incoming = blocks_[filling_];
        incoming[2 * frame_] = stereo[i];
        incoming[2 * frame_ + 1] = stereo[i + 1];
        peak_ = std::max({peak_, std::abs(stereo[i]), std::abs(stereo[i + 1])});

        // Out goes the block before the one before, whose gain was chosen knowing both that follow it.
        const auto& outgoing = blocks_[(filling_ + 1) % kBlocks];
        for (int channel = 0; channel < 2; ++channel) {
            const float sample = std::clamp(outgoing[2 * frame_ + channel] * gain_, -1.0f, 1.0f);
            out[i + channel] = static_cast<std::int16_t>(std::lround(sample * 32767));
        }
        gain_ += gainStep_;
        if (++frame_ == kBlockFrames)
            endBlock();
    }
}

void Limiter::endBlock()
{
    allowed_[filling_] = peak_ > kCeiling ? kCeiling / peak_ : 1;
    const int next = (filling_ + 1) % kBlocks;
    const int previous = (filling_ + kBlocks - 1) % kBlocks;
    // The gain now stands at or below what the previous block allows, and ends it at or below what both that block
    // and the one just filled allow: a straight line between the two never goes over either.
    gain_ = std::min(gain_, allowed_[previous]);
    const float target = std::min({allowed_[previous], allowed_[filling_], gain_ + kRelease});
    gainStep_ = (target - gain_) / kBlockFrames;
    filling_ = next;
    frame_ = 0;
    peak_ = 0;
}

} // namespace engine
