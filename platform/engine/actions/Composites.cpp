/*
 * Builds actions out of other actions. Each `advance` spends time from the playback and returns
 * true once it has ended, and what is left over passes to whatever comes next. An action that ends
 * also rewinds itself, so that a Repeat round it can play it again.
 */
#include "engine/actions/Actions.h"

#include <optional>

namespace engine {
namespace {

class Sequence final : public ActionBase {
public:
    explicit Sequence(std::vector<Action> actions) : actions_(std::move(actions)) {}

    bool advance(Playback& playback) override
    {
        // `current_` outlasts the call, so the next step resumes at the unfinished action.
        for (; current_ < actions_.size(); ++current_) {
            if (!actions_[current_]->advance(playback))
                return false;
        }
        current_ = 0;
        return true;
    }

private:
    std::vector<Action> actions_;
    std::size_t current_ = 0;
};

class Together final : public ActionBase {
public:
    explicit Together(std::vector<Action> actions) : actions_(std::move(actions)), ended_(actions_.size()) {}

    bool advance(Playback& playback) override
    {
        const Ticks available = playback.timeLeft;
        bool allEnded = true;
        for (std::size_t i = 0; i < actions_.size(); ++i) {
            if (ended_[i])
                continue;
            // Each action starts from the full time, not from what its neighbours left.
            Playback own{playback.node, available, playback.stopped};
            ended_[i] = actions_[i]->advance(own);
            allEnded = allEnded && ended_[i];
            // The longest action decides what is left: of 10 ticks, actions that use 4 and 7 leave
            // 3.
            playback.timeLeft = std::min(playback.timeLeft, own.timeLeft);
        }
        if (allEnded)
            ended_.assign(ended_.size(), false);
        return allEnded;
    }

private:
    std::vector<Action> actions_;
    std::vector<bool> ended_;
};

class Repeat final : public ActionBase {
public:
    Repeat(std::optional<int> times, Action action) : times_(times), action_(std::move(action)) {}

    bool advance(Playback& playback) override
    {
        // Rounds go on within one step while time lasts. A count of zero or less ends at once and
        // spends nothing.
        while (!times_ || played_ < *times_) {
            const Ticks before = playback.timeLeft;
            // `stopped` is looked at before each round, so a round under way isn't cut short here
            // but no new one begins.
            if (playback.stopped || !action_->advance(playback))
                return false;
            if (times_)
                ++played_;
            else if (playback.timeLeft == before)
                return false; // An endless instant action gets one turn a step.
        }
        played_ = 0;
        return true;
    }

private:
    // Empty means without end.
    std::optional<int> times_;
    int played_ = 0;
    Action action_;
};

} // namespace

Action sequence(std::vector<Action> actions)
{
    return std::make_unique<Sequence>(std::move(actions));
}
Action together(std::vector<Action> actions)
{
    return std::make_unique<Together>(std::move(actions));
}
Action repeat(int times, Action action)
{
    return std::make_unique<Repeat>(times, std::move(action));
}
Action forever(Action action)
{
    return std::make_unique<Repeat>(std::nullopt, std::move(action));
}

} // namespace engine
