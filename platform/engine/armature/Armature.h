#pragma once

#include "engine/armature/ArmatureLibrary.h"
#include "engine/armature/Bone.h"
#include "engine/core/Callback.h"

namespace engine {

class Skeleton;
struct MovementData;

enum class Loop { AsAuthored, Once, Forever };
enum class MovementEvent { Start, Complete, LoopComplete };

/// A figure of bones that plays movements. Its content box is what the first frame of the current movement shows.
/// Until an anchor is set, its position is that of the origin which the bones were drawn round.
///
/// Events are delivered during the step, never inside `play`, and their handlers may do anything to the armature.
class Armature : public Node {
public:
    /// Shows the first frame of the first movement, standing still. Null when no loaded file holds that name.
    static Armature* create(const std::string& name) { return engine::create<Armature>(name); }
    virtual bool init(const std::string& name);

    /// Poses the movement's first frame at once and runs it, also after a pause. The movement that it replaces reports
    /// nothing more. An unknown movement is logged and changes nothing.
    void play(std::string_view movement, Loop loop = Loop::AsAuthored);
    void play(int index, Loop loop = Loop::AsAuthored);
    /// Ends the movement without an event and holds the pose.
    void stop();
    /// Holds the pose until `resume` or `play`.
    void pause();
    void resume();
    /// Poses that frame of the current movement, skipping the events before it.
    void goToFrame(int frame);
    /// At 1, a movement runs at 60 frames a second. The speed stays through movements.
    void setSpeed(float speed) { speed_ = std::max(speed, 0.f); }

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    /// The movement played last, also when it has ended; empty before the first.
    const std::string& getMovement() const;
    int getFrame() const;
    /// The name that it was created with.
    const std::string& getArmatureName() const;

    /// Hears movements start, end and come round. It replaces the handler given here or to `onComplete`.
    void onMovementEvent(std::function<void(MovementEvent, const std::string& movement)> handler);
    /// As `onMovementEvent`, but only for the end of a movement or of one of its loops.
    void onComplete(std::function<void(const std::string& movement)> handler);
    /// Hears the events that a movement marks on its frames. Pausing in the handler stops on that very frame.
    void onFrameEvent(std::function<void(const std::string& event)> handler) { frameHandler_ = std::move(handler); }

    /// Null when there is no such bone.
    Bone* getBone(std::string_view name) const;
    /// The bone's current display; null when there is no such bone or it has no display.
    Node* display(std::string_view bone) const;

    void setAnchor(Vec2 anchor) override;

protected:
    void update(float seconds) override;

private:
    enum class State { Stopped, Playing, Paused };

    void start(const MovementData& movement, Loop loop);
    void setState(State state);
    void seek(double frame);
    void fitContentToPose();
    void advanceTo(double frame);
    bool deliverFrameEventsUpTo(double frame);
    template <class Handler, class... Args>
    bool deliver(const Handler& handler, const Args&... args);

    Ref<Skeleton> skeleton_;
    const MovementData* movement_ = nullptr;
    State state_ = State::Stopped;
    bool loops_ = false;
    bool startIsDue_ = false;
    bool anchorIsSet_ = false;
    float speed_ = 1;
    double frame_ = 0;
    std::size_t nextEvent_ = 0;
    std::int64_t jumpedInStep_ = -1; // The last step in which the game chose the frame.
    Callback<void(MovementEvent, const std::string&)> movementHandler_;
    Callback<void(const std::string&)> frameHandler_;
};

} // namespace engine
