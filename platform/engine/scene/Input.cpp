/*
 * Buffers what the host reports in queue_ until dispatch() delivers it. A Down event searches the
 * scene for touch listeners from front to back, and those that claim the touch are kept in
 * claims_; Move and Up go to these claims without another search. Handles refer weakly to node and
 * listener and are checked again before each call, since any listener may remove nodes or other
 * listeners.
 */
#include "engine/scene/Input.h"

#include "engine/scene/Node.h"

#include <ranges>

namespace engine {

void Input::fingerDown(std::int64_t finger, Vec2 location)
{
    if (finger_)
        return;
    finger_ = finger;
    queue_.push_back({Kind::Down, location});
}

void Input::fingerMoved(std::int64_t finger, Vec2 location)
{
    if (finger_ != finger)
        return;
    // Moves in a row collapse into the newest: Down, Move, Move, Up waits as Down, Move, Up. A
    // move does not merge across another event, which keeps the order.
    if (!queue_.empty() && queue_.back().kind == Kind::Move)
        queue_.pop_back();
    queue_.push_back({Kind::Move, location});
}

void Input::fingerUp(std::int64_t finger, Vec2 location)
{
    if (finger_ != finger)
        return;
    finger_.reset();
    queue_.push_back({Kind::Up, location});
}

void Input::backKey(bool pressed)
{
    queue_.push_back({pressed ? Kind::BackKeyDown : Kind::BackKeyUp});
}

void Input::accelerate(Acceleration sample)
{
    queue_.push_back({Kind::Acceleration, {}, sample});
}

void Input::dispatch(Node* scene)
{
    // With Move, Acceleration, Move queued, the first two go out now, and the last stays for the
    // next step with all that follows it.
    bool moved = false;
    while (!queue_.empty()) {
        const Event event = queue_.front();
        // Rubbing is counted in moves, so a second one waits for the next step.
        if (scene && event.kind == Kind::Move && std::exchange(moved, true))
            return;
        queue_.pop_front();
        if (scene)
            deliver(event, *scene);
    }
}

void Input::cancelTouch()
{
    // finger_ stays set, so the same finger may move on and lift unheard, and a second finger is
    // not taken before that.
    endTouch(&TouchListener::cancelled);
}

void Input::deliver(const Event& event, Node& scene)
{
    switch (event.kind) {
    case Kind::Down:
        return beginTouch(event.location, scene);
    case Kind::Move:
        return moveTouch(event.location);
    case Kind::Up:
        touch_.previous = std::exchange(touch_.location, event.location);
        return endTouch(&TouchListener::ended);
    case Kind::BackKeyDown:
    case Kind::BackKeyUp:
        return onBackKey(event.kind == Kind::BackKeyDown);
    case Kind::Acceleration:
        return deliverAcceleration(event.sample, scene);
    }
}

template <class Listener>
std::shared_ptr<Listener> Input::Handle<Listener>::lockIfListening() const
{
    // The returned pointer keeps the listener alive through its call, even if it removes itself.
    const Node* owner = node.get();
    return owner && owner->isInScene() && !owner->listenersPaused_ ? listener.lock() : nullptr;
}

/// Lists the listeners of a subtree in reverse drawing order.
template <class Listener, class Select>
void Input::collect(Node& node, Select select, std::vector<Handle<Listener>>& found)
{
    const auto children = node.getChildren() | std::views::reverse;
    auto child = children.begin();
    // Relies on the children being sorted by z: for -1, 0 and 2 the order is 2, 0, the node
    // itself, -1.
    for (; child != children.end() && (*child)->getZOrder() >= 0; ++child)
        collect(**child, select, found);
    if (node.extras_) {
        for (const auto& entry : (*node.extras_).*select | std::views::reverse)
            found.push_back({&node, entry.listener});
    }
    for (; child != children.end(); ++child)
        collect(**child, select, found);
}

void Input::beginTouch(Vec2 location, Node& scene)
{
    touch_ = {location, location, location};
    std::vector<Handle<TouchListener>> candidates;
    // The list is complete before the first call, because `began` may change the tree.
    collect(scene, &Node::Extras::touchListeners, candidates);

    for (const auto& candidate : candidates) {
        const auto listener = candidate.lockIfListening();
        if (!listener || !listener->began || !listener->began(touch_))
            continue;
        claims_.push_back(candidate);
        // Without swallowing the search goes on, so several listeners can hold one touch.
        if (listener->swallows)
            return;
    }
}

void Input::moveTouch(Vec2 location)
{
    if (location == touch_.location)
        return;
    touch_.previous = std::exchange(touch_.location, location);
    report(claims_, &TouchListener::moved);
}

void Input::endTouch(TouchPhase phase)
{
    // Empties claims_ before reporting, so a listener that cancels the touch from here finds no
    // claims and nobody hears a second ending.
    report(std::exchange(claims_, {}), phase);
}

void Input::report(const std::vector<Handle<TouchListener>>& claims, TouchPhase phase) const
{
    // By index: a listener may cancel the touch, which empties the list.
    for (std::size_t i = 0; i < claims.size(); ++i) {
        const auto listener = claims[i].lockIfListening();
        if (listener && (*listener).*phase)
            ((*listener).*phase)(touch_);
    }
}

void Input::deliverAcceleration(const Acceleration& sample, Node& scene)
{
    std::vector<Handle<AccelerationListener>> handles;
    collect(scene, &Node::Extras::accelerationListeners, handles);
    for (const auto& handle : handles) {
        if (const auto listener = handle.lockIfListening())
            (*listener)(sample);
    }
}

} // namespace engine
