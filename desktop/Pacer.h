#pragma once

#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>

/// Turns real time into fixed steps, so that the game runs at one speed on every display.
class Pacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    /// After a longer stall the game goes on from where it was, instead of racing to catch up.
    static constexpr int kMostSteps = 4;

    explicit Pacer(Time start) : nextStep_(start) {}

    /// The steps that have fallen due since the last call.
    int takeSteps(Time now)
    {
        if (now < nextStep_)
            return 0;
        const std::int64_t due = 1 + (now - nextStep_) / kStep;
        nextStep_ += due * kStep;
        return static_cast<int>(std::min<std::int64_t>(due, kMostSteps));
    }

    Time getNextStep() const { return nextStep_; }

private:
    static constexpr std::chrono::nanoseconds kStep =
        std::chrono::nanoseconds(std::chrono::seconds(1)) / engine::kStepsPerSecond;

    Time nextStep_;
};
