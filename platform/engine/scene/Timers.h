#pragma once

#include "engine/core/Time.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Named timers. Starting one replaces another of the same key; they may be started and cancelled while they fire.
class Timers {
public:
    /// Fires every `seconds`, first after `seconds`, and at most once a step.
    void every(float seconds, std::string_view key, std::function<void()> function);
    /// Fires once.
    void after(float seconds, std::string_view key, std::function<void()> function);
    void cancel(std::string_view key);
    void cancelAll();
    bool has(std::string_view key) const;
    bool isEmpty() const { return timers_.empty(); }

    /// Advances by one step all timers but those started during this step.
    void advance();

private:
    struct Timer {
        std::string key;
        std::function<void()> function;
        Ticks interval;
        bool repeats;
        std::int64_t startedInStep;
        Ticks elapsed = 0;
        bool cancelled = false;
    };

    void start(float seconds, std::string_view key, std::function<void()> function, bool repeats);
    void sweep();

    std::vector<std::unique_ptr<Timer>> timers_;
    bool advancing_ = false;
};

} // namespace engine
