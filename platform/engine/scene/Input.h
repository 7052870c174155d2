#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/core/Service.h"
#include "engine/scene/Events.h"

#include <deque>
#include <optional>
#include <vector>

namespace engine {

class Node;

/// Queues what the player does and hands it to the listeners of the running scene, once a step.
class Input : public Service<Input> {
public:
    /// The host reports fingers in world points. Only the first finger down counts, until it lifts.
    void fingerDown(std::int64_t finger, Vec2 location);
    void fingerMoved(std::int64_t finger, Vec2 location);
    void fingerUp(std::int64_t finger, Vec2 location);
    void backKey(bool pressed);
    void accelerate(Acceleration sample);

    /// Hears the back key go down (true) and up (false).
    Callback<void(bool pressed)> onBackKey;

    /// Delivers the queued events to `scene`, or drops them when there is none to take them.
    void dispatch(Node* scene);
    /// Cancels the touch in progress; the rest of it reaches nobody.
    void cancelTouch();

private:
    enum class Kind { Down, Move, Up, BackKeyDown, BackKeyUp, Acceleration };
    struct Event {
        Kind kind;
        Vec2 location;
        Acceleration sample;
    };
    /// A listener that is lost when it is removed or its node is destroyed.
    template <class Listener>
    struct Handle {
        Weak<Node> node;
        std::weak_ptr<Listener> listener;

        std::shared_ptr<Listener> lockIfListening() const;
    };
    using TouchPhase = std::function<void(const Touch&)> TouchListener::*;

    template <class Listener, class Select>
    static void collect(Node& node, Select select, std::vector<Handle<Listener>>& found);

    void deliver(const Event& event, Node& scene);
    void beginTouch(Vec2 location, Node& scene);
    void moveTouch(Vec2 location);
    void endTouch(TouchPhase phase);
    void report(const std::vector<Handle<TouchListener>>& claims, TouchPhase phase) const;
    void deliverAcceleration(const Acceleration& sample, Node& scene);

    std::deque<Event> queue_;
    std::optional<std::int64_t> finger_;
    Touch touch_;
    std::vector<Handle<TouchListener>> claims_;
};

} // namespace engine
