/*
 * Plays movements on a skeleton and reports their progress to two handlers. Starting a movement
 * sets the frame, the pose and the state; from then on update moves on by speed_ frames a step,
 * and advanceTo passes the frame events and loop ends on the way. frame_ and nextEvent_ belong
 * together, so a jump has to go through goToFrame, which sets both. A handler may pause, stop or
 * restart the armature in the middle of a step, so the step goes on only while deliver returns
 * true.
 */
#include "engine/armature/Armature.h"

#include "engine/armature/Skeleton.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

/// Keeps rounding from delaying a frame by a step at speeds like 0.7.
constexpr double kFrameTolerance = 1e-4;

} // namespace

bool Armature::init(const std::string& name)
{
    auto data = ArmatureLibrary::get().find(name);
    if (!data) {
        logError("armature \"%s\" is in no loaded file", name.c_str());
        return false;
    }
    skeleton_ = make<Skeleton>(data);
    addChild(skeleton_);
    // This poses without setting movement_, so until the first play goToFrame does nothing and
    // getMovement is empty.
    if (!data->movements.empty())
        skeleton_->pose(data->movements.front(), 0);
    fitContentToPose();
    return true;
}

// Playing

void Armature::play(std::string_view movement, Loop loop)
{
    const auto& movements = skeleton_->getData().movements;
    const auto found = std::ranges::find(movements, movement, &MovementData::name);
    if (found == movements.end())
        return logError("armature \"%s\" has no movement \"%s\"", getArmatureName().c_str(),
                        std::string(movement).c_str());
    start(*found, loop);
}

void Armature::play(int index, Loop loop)
{
    const auto& movements = skeleton_->getData().movements;
    if (index < 0 || index >= std::ssize(movements))
        return logError("armature \"%s\" has no movement %d", getArmatureName().c_str(), index);
    start(movements[index], loop);
}

void Armature::start(const MovementData& movement, Loop loop)
{
    movement_ = &movement;
    loops_ = loop == Loop::AsAuthored ? movement.loops : loop == Loop::Forever;
    // The Start event waits for a later update. Frame 0 must be posed before the content is
    // fitted, because the bounds are measured from the pose.
    startIsDue_ = true;
    goToFrame(0);
    fitContentToPose();
    setState(State::Playing);
}

void Armature::stop()
{
    setState(State::Stopped);
}

void Armature::pause()
{
    if (isPlaying())
        setState(State::Paused);
}

void Armature::resume()
{
    if (isPaused())
        setState(State::Playing);
}

void Armature::setState(State state)
{
    state_ = state;
    // Updates run only while playing, a state that is first reached through start, so update can
    // rely on movement_ being set.
    setUpdating(isPlaying());
}

void Armature::goToFrame(int frame)
{
    if (!movement_)
        return;
    frame = std::clamp(frame, 0, movement_->frames);
    const auto& events = movement_->events;
    // Finds the first event on or after the frame, so those on the frame itself are still to come.
    // With events at 0, 10 and 20, going to 10 makes the second one next.
    nextEvent_ = std::ranges::lower_bound(events, frame, {}, &MovementData::Event::frame) - events.begin();
    // The mark makes update skip this step, and tells deliver that a handler has jumped.
    jumpedInStep_ = Clock::get().step();
    seek(frame);
}

void Armature::seek(double frame)
{
    frame_ = frame;
    skeleton_->pose(*movement_, static_cast<float>(frame));
}

const std::string& Armature::getMovement() const
{
    static const std::string kNone;
    return movement_ ? movement_->name : kNone;
}

int Armature::getFrame() const
{
    return static_cast<int>(frame_);
}

const std::string& Armature::getArmatureName() const
{
    return skeleton_->getData().name;
}

// Events

void Armature::onMovementEvent(std::function<void(MovementEvent, const std::string&)> handler)
{
    movementHandler_ = std::move(handler);
}

void Armature::onComplete(std::function<void(const std::string&)> handler)
{
    // An empty handler has to clear the callback, since the wrapper below would call it unchecked.
    if (!handler)
        return onMovementEvent(nullptr);
    onMovementEvent([handler = std::move(handler)](MovementEvent event, const std::string& movement) {
        if (event != MovementEvent::Start)
            handler(movement);
    });
}

/// Calls a handler, and tells whether it left the movement running where it was.
template <class Handler, class... Args>
bool Armature::deliver(const Handler& handler, const Args&... args)
{
    handler(args...);
    // update returns early in a step that was already marked, so a mark found here was set during
    // the step, as by a handler that called play or goToFrame.
    return isPlaying() && isInScene() && jumpedInStep_ != Clock::get().step();
}

void Armature::update(float)
{
    // Like an action, a movement first advances in the step after it was started.
    if (jumpedInStep_ == Clock::get().step())
        return;
    // The flag is cleared before the call, so a handler that calls play can set it again for the
    // new movement.
    if (std::exchange(startIsDue_, false) && !deliver(movementHandler_, MovementEvent::Start, movement_->name))
        return;

    // Ten steps at 0.7 add up to about 6.9999999, as a float cannot hold 0.7 exactly. Snapping to
    // 7 lets an event on frame 7 come in this step and not in the next.
    const double frame = frame_ + speed_;
    const double wholeFrame = std::round(frame);
    advanceTo(std::abs(frame - wholeFrame) < kFrameTolerance ? wholeFrame : frame);
}

void Armature::advanceTo(double frame)
{
    const double end = movement_->frames;
    // One step may pass the end several times: with 10 frames, reaching 25 reports two loops and
    // goes on to frame 5. Reaching exactly 10 wraps to 0, so events on frame 10 and on frame 0
    // come in the same step.
    for (; frame >= end; frame -= end) {
        if (!deliverFrameEventsUpTo(end))
            return;
        seek(end);
        if (!loops_) {
            // Stopping comes first, so that a movement which the handler starts keeps running.
            stop();
            return movementHandler_(MovementEvent::Complete, movement_->name);
        }
        frame_ = 0;
        nextEvent_ = 0;
        if (!deliver(movementHandler_, MovementEvent::LoopComplete, movement_->name))
            return;
    }
    if (deliverFrameEventsUpTo(frame))
        seek(frame);
}

bool Armature::deliverFrameEventsUpTo(double frame)
{
    const auto& events = movement_->events;
    while (nextEvent_ < events.size() && events[nextEvent_].frame <= frame) {
        // The index moves on before the handler runs, so a pause there does not repeat the event,
        // and others on the same frame wait for the resume.
        const MovementData::Event& event = events[nextEvent_++];
        seek(event.frame);
        if (!deliver(frameHandler_, event.name))
            return false;
    }
    return true;
}

// Bones and bounds

Bone* Armature::getBone(std::string_view name) const
{
    return skeleton_->findBone(name);
}

Node* Armature::display(std::string_view bone) const
{
    const Bone* found = getBone(bone);
    return found ? found->getDisplay() : nullptr;
}

void Armature::setAnchor(Vec2 anchor)
{
    anchorIsSet_ = true;
    Node::setAnchor(anchor);
}

void Armature::fitContentToPose()
{
    const Rect bounds = skeleton_->measure();
    setContentSize(bounds.size);
    skeleton_->setPosition(-bounds.origin);
    // Puts the anchor on the skeleton's origin: with minX -20 and width 80 it is 0.25, and the
    // skeleton stands at x = 20. Node's version is called because the override would mark the
    // anchor as set. An empty box keeps its anchor, which avoids dividing by zero.
    if (!anchorIsSet_ && bounds.size.area() > 0)
        Node::setAnchor({-bounds.minX() / bounds.size.width, -bounds.minY() / bounds.size.height});
}

} // namespace engine
