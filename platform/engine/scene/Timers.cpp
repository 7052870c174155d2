/*
 * Counts named timers up in whole steps and calls those that reach their interval. Cancelling only
 * marks a timer, and the sweep then erases it. While the timers advance the sweep waits, because
 * erasing would shift the indexes and destroy a function that is still running.
 */
#include "engine/scene/Timers.h"

#include <algorithm>

namespace engine {

void Timers::every(float seconds, std::string_view key, std::function<void()> function)
{
    start(seconds, key, std::move(function), true);
}

void Timers::after(float seconds, std::string_view key, std::function<void()> function)
{
    start(seconds, key, std::move(function), false);
}

void Timers::start(float seconds, std::string_view key, std::function<void()> function, bool repeats)
{
    cancel(key);
    // Without this floor, a repeating timer shorter than a step would pile up time that it could
    // not work off at one call a step.
    const Ticks interval = std::max(toTicks(seconds), kTicksPerStep);
    timers_.push_back(
        std::make_unique<Timer>(Timer{std::string(key), std::move(function), interval, repeats, Clock::get().step()}));
}

void Timers::cancel(std::string_view key)
{
    for (const auto& timer : timers_)
        timer->cancelled |= timer->key == key;
    sweep();
}

void Timers::cancelAll()
{
    for (const auto& timer : timers_)
        timer->cancelled = true;
    sweep();
}

bool Timers::has(std::string_view key) const
{
    return std::ranges::any_of(timers_, [key](const auto& timer) { return !timer->cancelled && timer->key == key; });
}

void Timers::advance()
{
    const std::int64_t step = Clock::get().step();
    advancing_ = true;
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        Timer& timer = *timers_[i];
        if (timer.cancelled || timer.startedInStep == step)
            continue;
        timer.elapsed += kTicksPerStep;
        if (timer.elapsed < timer.interval)
            continue;
        // The remainder is kept so that the rhythm does not drift: an interval of two and a half
        // steps fires on steps 3, 5, 8 and 10.
        timer.elapsed -= timer.interval;
        // Marked before the call, so that within its own function a timer that fires once no
        // longer counts as present.
        timer.cancelled = !timer.repeats;
        timer.function();
    }
    advancing_ = false;
    sweep();
}

void Timers::sweep()
{
    if (!advancing_)
        std::erase_if(timers_, [](const auto& timer) { return timer->cancelled; });
}

} // namespace engine
