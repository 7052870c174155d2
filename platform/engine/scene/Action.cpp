/*
 * Plays a node's actions step by step; stopping only marks an entry, and sweep() erases the marked
 * ones, at once or, while advance() is walking the list, when the walk ends.
 */
#include "engine/scene/Action.h"

#include <algorithm>

namespace engine {

void ActionList::add(Action action, int tag)
{
    running_.push_back(std::make_unique<Running>(Running{std::move(action), tag, Clock::get().step()}));
}

void ActionList::stop(int tag)
{
    for (const auto& running : running_)
        running->stopped |= running->tag == tag;
    sweep();
}

void ActionList::stopAll()
{
    for (const auto& running : running_)
        running->stopped = true;
    sweep();
}

bool ActionList::hasAny() const
{
    return std::ranges::any_of(running_, [](const auto& each) { return !each->stopped; });
}

void ActionList::advance(Node& node)
{
    const std::int64_t step = Clock::get().step();
    advancing_ = true;
    // Goes by index and reads the size afresh, since an action may add others here; the push can
    // move the pointers, but not the Running that the reference names.
    for (std::size_t i = 0; i < running_.size(); ++i) {
        Running& running = *running_[i];
        if (running.stopped || running.addedInStep == step)
            continue;
        Playback playback{node, kTicksPerStep, running.stopped};
        if (running.action->advance(playback))
            running.stopped = true;
    }
    advancing_ = false;
    sweep();
}

void ActionList::sweep()
{
    if (!advancing_)
        std::erase_if(running_, [](const auto& each) { return each->stopped; });
}

} // namespace engine
