/*
 * Steps the busy nodes in three passes over one list, then the free timers, and packs the list at
 * the end. A node's extras hold its index in that list, or -1 when it is not there. Leaving writes
 * a null in place, so the indexes of the other nodes and of a running pass still hold.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/Node.h"

namespace engine {

template <class Function>
void Scheduler::forEachNode(Function function)
{
    // The count is taken once, so a node added during a pass waits for the next one.
    for (std::size_t i = 0, count = nodes_.size(); i < count; ++i) {
        if (nodes_[i])
            function(*nodes_[i]);
    }
}

void Scheduler::advance()
{
    forEachNode([](Node& node) {
        if (!node.actionsPaused_ && node.extras_)
            node.extras_->actions.advance(node);
    });
    forEachNode([](Node& node) {
        if (node.updating_ && !node.timersPaused_)
            node.update(kStepSeconds);
    });
    forEachNode([](Node& node) {
        if (!node.timersPaused_ && node.extras_ && !node.extras_->timers.isEmpty())
            node.extras_->timers.advance();
    });
    timers_.advance();
    dropIdleNodes();
}

bool Scheduler::isBusy(const Node& node)
{
    return node.updating_ || node.hasActions() || (node.extras_ && !node.extras_->timers.isEmpty());
}

void Scheduler::add(Node& node)
{
    if (!isBusy(node) || node.extras().schedulerSlot >= 0)
        return;
    node.extras_->schedulerSlot = static_cast<int>(nodes_.size());
    nodes_.push_back(&node);
}

void Scheduler::remove(Node& node)
{
    if (node.extras_ && node.extras_->schedulerSlot >= 0)
        nodes_[std::exchange(node.extras_->schedulerSlot, -1)] = nullptr;
}

void Scheduler::dropIdleNodes()
{
    int kept = 0;
    forEachNode([&](Node& node) {
        int& slot = node.extras().schedulerSlot;
        // Slots are given out in order and never pass the entry being read, so nothing unread is
        // overwritten: in A, null, B, the node B moves from 2 to 1.
        slot = isBusy(node) ? kept++ : -1;
        if (slot >= 0)
            nodes_[slot] = &node;
    });
    nodes_.resize(kept);
}

} // namespace engine
