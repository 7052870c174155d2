/*
 * Builds the actions that change a node over time, along with instant ones such as hiding it or
 * calling a function. The factories pack a small change struct into a Timed, which keeps the time,
 * or chain such actions with sequence. Timed calls the struct's begin on its first step to record
 * where the node stands, then apply with the eased progress, and finally apply with exactly 1.
 * Instant actions are tweens of zero seconds, so that last apply does all their work.
 */
#include "engine/actions/Actions.h"

#include "engine/scene/Node.h"

namespace engine {
namespace {

/// An action that takes time. `Change` has `begin(node)` and `apply(node, progress)`.
template <class Change>
class Timed final : public ActionBase {
public:
    Timed(float seconds, Ease ease, Change change)
        : duration_(toTicks(seconds)), ease_(ease), change_(std::move(change))
    {
    }

    bool advance(Playback& playback) override
    {
        // A stopped playback holds up actions that take time, while those of zero length still run
        // to their end.
        if (playback.stopped && duration_ > 0)
            return false;
        // Beginning here and not in the constructor lets an action in a sequence start from where
        // the earlier ones left the node.
        if (!std::exchange(begun_, true))
            change_.begin(playback.node);

        // Takes no more time than the action still needs and leaves the rest in the playback. With
        // 3 ticks to go and 5 left, it uses 3 and leaves 2.
        const Ticks used = std::min(playback.timeLeft, duration_ - elapsed_);
        playback.timeLeft -= used;
        elapsed_ += used;
        if (elapsed_ < duration_) {
            change_.apply(playback.node, ease_(static_cast<float>(elapsed_) / static_cast<float>(duration_)));
            return false;
        }
        // The reset comes before the last apply, so the action can run again from the start and no
        // member is touched once a callback has run. Passing 1, not an eased value, lands exactly
        // on the goal. A zero duration comes straight here and so avoids the division above.
        elapsed_ = 0;
        begun_ = false;
        change_.apply(playback.node, 1);
        return true;
    }

private:
    Ticks duration_;
    Ticks elapsed_ = 0;
    bool begun_ = false;
    Ease ease_;
    Change change_;
};

template <class Change>
Action timed(float seconds, Ease ease, Change change)
{
    return std::make_unique<Timed<Change>>(seconds, ease, std::move(change));
}

/// Whether an action's value is the goal itself or a change from where the node is when it begins.
enum class Goal { To, By };

struct Travel {
    Goal goal;
    Vec2 value;
    float jumpHeight = 0;
    int jumps = 0;
    Vec2 from, to, last;

    void begin(const Node& node)
    {
        from = last = node.getPosition();
        to = goal == Goal::To ? value : from + value;
    }

    void apply(Node& node, float t)
    {
        // Whatever else has moved the node since the last step moves the whole path.
        const Vec2 pushed = node.getPosition() - last;
        // Two moveBy actions running together therefore add up, as each takes the other's steps
        // for a push.
        from += pushed;
        to += pushed;

        // Each jump is a parabola over its share of t, and 4 * arc * (1 - arc) peaks at 1 halfway.
        // With 2 jumps of height 10, t = 0.25 gives arc 0.5 and a height of 10, while t = 0.5
        // gives arc 0, back on the path. Zero jumps keep arc at 0, which makes a plain move.
        const float arc = std::fmod(t * static_cast<float>(jumps), 1.0f);
        last = (t == 1 ? to : from + (to - from) * t) + Vec2{0, jumpHeight * 4 * arc * (1 - arc)};
        node.setPosition(last);
    }
};

// With Goal::By the value is a factor on the scale found at the beginning: 2 turns 1.5 into 3.
// Unlike Travel, it overwrites whatever else changes the scale meanwhile.
struct Scaling {
    Goal goal;
    Vec2 value;
    Vec2 from, to;

    void begin(const Node& node)
    {
        from = {node.getScaleX(), node.getScaleY()};
        to = goal == Goal::To ? value : Vec2{from.x * value.x, from.y * value.y};
    }
    void apply(Node& node, float t) const { node.setScale(lerp(from, to, t)); }
};

struct Turning {
    float degrees;
    float from = 0;

    void begin(const Node& node) { from = node.getRotation(); }
    void apply(Node& node, float t) const { node.setRotation(from + degrees * t); }
};

struct Fading {
    int to;
    int from = 0;

    void begin(const Node& node) { from = node.getOpacity(); }
    // Rounds the change to a whole step: from 200 to 0, t = 0.5 adds -100 and sets 100.
    void apply(Node& node, float t) const { node.setOpacity(from + static_cast<int>(std::lround((to - from) * t))); }
};

// Here apply is a data member, which Timed calls just like the other structs' method. It must hold
// a function, since calling an empty std::function throws.
struct Custom {
    std::function<void(Node&, float)> apply;

    void begin(const Node&) {}
};

} // namespace

Action moveBy(float seconds, Vec2 offset, Ease ease)
{
    return timed(seconds, ease, Travel{Goal::By, offset});
}
Action moveTo(float seconds, Vec2 position, Ease ease)
{
    return timed(seconds, ease, Travel{Goal::To, position});
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps)
{
    return timed(seconds, ease::linear, Travel{Goal::By, offset, height, jumps});
}

Action jumpTo(float seconds, Vec2 position, float height, int jumps)
{
    return timed(seconds, ease::linear, Travel{Goal::To, position, height, jumps});
}

Action scaleBy(float seconds, float factor, Ease ease)
{
    return timed(seconds, ease, Scaling{Goal::By, {factor, factor}});
}
Action scaleTo(float seconds, float scale, Ease ease)
{
    return scaleTo(seconds, Vec2{scale, scale}, ease);
}
Action scaleTo(float seconds, Vec2 scale, Ease ease)
{
    return timed(seconds, ease, Scaling{Goal::To, scale});
}
Action rotateBy(float seconds, float degrees, Ease ease)
{
    return timed(seconds, ease, Turning{degrees});
}
Action fadeTo(float seconds, int opacity, Ease ease)
{
    return timed(seconds, ease, Fading{opacity});
}
Action fadeIn(float seconds)
{
    return fadeTo(seconds, kOpaque);
}
Action fadeOut(float seconds)
{
    return fadeTo(seconds, 0);
}

Action tween(float seconds, std::function<void(Node&, float)> apply, Ease ease)
{
    return timed(seconds, ease, Custom{std::move(apply)});
}

Action delay(float seconds)
{
    return tween(seconds, [](Node&, float) {});
}

// An empty function is accepted and does nothing.
Action call(std::function<void()> function)
{
    return tween(0, [function = std::move(function)](Node&, float) {
        if (function)
            function();
    });
}

void Node::runAfter(float seconds, std::function<void()> function, int tag)
{
    run(sequence(delay(seconds), call(std::move(function))), tag);
}

Action show()
{
    return tween(0, [](Node& node, float) { node.setVisible(true); });
}

Action hide()
{
    return tween(0, [](Node& node, float) { node.setVisible(false); });
}

Action removeSelf()
{
    return tween(0, [](Node& node, float) { node.removeFromParent(); });
}

// The way back is relative too, so a node that was pushed meanwhile ends at its start plus that
// push.
Action moveAndBack(float seconds, Vec2 offset)
{
    return sequence(moveBy(seconds, offset), moveBy(seconds, -offset));
}
// The reciprocal undoes the factor, as 0.5 does after 2, so the factor must not be 0.
Action scaleAndBack(float seconds, float factor)
{
    return sequence(scaleBy(seconds, factor), scaleBy(seconds, 1 / factor));
}
Action rotateAndBack(float seconds, float degrees)
{
    return sequence(rotateBy(seconds, degrees), rotateBy(seconds, -degrees));
}

} // namespace engine
