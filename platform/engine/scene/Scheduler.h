#pragma once

#include "engine/core/Service.h"
#include "engine/scene/Timers.h"

#include <vector>

namespace engine {

class Node;

/// Advances the nodes that have something to do, so that idle ones cost nothing.
class Scheduler : public Service<Scheduler> {
public:
    /// Timers that belong to no node and run through every scene.
    Timers& timers() { return timers_; }

    /// One step: all actions, then all updates, then all timers.
    void advance();

private:
    friend class Node;

    static bool isBusy(const Node& node);
    void add(Node& node);
    void remove(Node& node);
    void dropIdleNodes();
    template <class Function>
    void forEachNode(Function function);

    std::vector<Node*> nodes_; // A node that leaves in mid-step leaves a null behind.
    Timers timers_;
};

} // namespace engine
