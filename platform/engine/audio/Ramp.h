#pragma once

namespace engine {

/// A gain that glides to its target in a straight line, a frame at a time, so that no change of level leaves a step
/// in the wave. Private to the engine.
class Ramp {
public:
    explicit Ramp(float value) : value_(value), target_(value) {}

    /// Heads for `target`, to reach it in `frames` frames.
    void glide(float target, int frames)
    {
        target_ = target;
        step_ = frames > 0 ? (target - value_) / static_cast<float>(frames) : target - value_;
    }
    /// Moves on by one frame, and gives the gain for it.
    float next()
    {
        if (value_ != target_) {
            value_ += step_;
            if ((step_ >= 0) == (value_ >= target_))
                value_ = target_;
        }
        return value_;
    }
    float value() const { return value_; }
    float target() const { return target_; }

private:
    float value_;
    float target_;
    float step_ = 0;
};

} // namespace engine
