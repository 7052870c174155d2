#pragma once

#include "engine/core/Time.h"

#include <memory>
#include <vector>

namespace engine {

class Node;

/// What an action works with during one step.
struct Playback {
    Node& node;
    /// The time not yet used. An action that ends leaves the rest for whatever follows it.
    Ticks timeLeft;
    /// Set when the action was stopped from inside. Only instant actions still run then.
    const bool& stopped;
};

/// Something that a node does over time. Made by the functions of Actions.h.
class ActionBase {
public:
    virtual ~ActionBase() = default;

    /// Plays on and tells whether the action has ended. After its end it can be played again from the start.
    virtual bool advance(Playback& playback) = 0;
};

using Action = std::unique_ptr<ActionBase>;

/// The actions that one node is running. They may be added and stopped while they advance.
class ActionList {
public:
    void add(Action action, int tag);
    void stop(int tag);
    void stopAll();
    bool hasAny() const;

    /// Advances by one step all actions but those added during this step.
    void advance(Node& node);

private:
    struct Running {
        Action action;
        int tag;
        std::int64_t addedInStep;
        bool stopped = false;
    };

    void sweep();

    std::vector<std::unique_ptr<Running>> running_;
    bool advancing_ = false;
};

} // namespace engine
