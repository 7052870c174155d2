#pragma once

#include "engine/core/Service.h"

#include <cstdint>
#include <ctime>
#include <optional>

namespace engine {

/// Logic always advances by this much, whatever the display does.
inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStepSeconds = 1.0f / kStepsPerSecond;

/// Timers and actions count in whole ticks, so that they never drift.
using Ticks = std::int64_t;
inline constexpr Ticks kTicksPerStep = 1000;

constexpr Ticks toTicks(double seconds)
{
    return seconds > 0 ? static_cast<Ticks>(seconds * kStepsPerSecond * kTicksPerStep + 0.5) : 0;
}

/// The number of the current step, and the calendar time.
class Clock : public Service<Clock> {
public:
    /// Steps begun since launch.
    std::int64_t step() const { return step_; }
    void beginStep() { ++step_; }

    /// Whole seconds since 1970.
    std::time_t now() const { return start_ ? *start_ + step_ / kStepsPerSecond : std::time(nullptr); }
    /// Detaches the calendar from the system's: it shows `seconds` now and advances with the steps.
    void setNow(std::time_t seconds) { start_ = seconds - step_ / kStepsPerSecond; }

private:
    std::int64_t step_ = 0;
    std::optional<std::time_t> start_;
};

} // namespace engine
