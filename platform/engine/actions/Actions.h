#pragma once

#include "engine/actions/Ease.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Action.h"

#include <functional>

// The actions that `Node::run` takes. Times are in seconds, angles in degrees clockwise.

namespace engine {

// Moves and jumps that run at once on one node add up.
Action moveBy(float seconds, Vec2 offset, Ease ease = ease::linear);
Action moveTo(float seconds, Vec2 position, Ease ease = ease::linear);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps);
Action jumpTo(float seconds, Vec2 position, float height, int jumps);

Action scaleBy(float seconds, float factor, Ease ease = ease::linear);
Action scaleTo(float seconds, float scale, Ease ease = ease::linear);
Action scaleTo(float seconds, Vec2 scale, Ease ease = ease::linear);
Action rotateBy(float seconds, float degrees, Ease ease = ease::linear);
Action fadeTo(float seconds, int opacity, Ease ease = ease::linear);
Action fadeIn(float seconds);
Action fadeOut(float seconds);

Action delay(float seconds);
/// Calls `apply` on every step with the progress from 0 to 1, for changes that have no action of their own.
Action tween(float seconds, std::function<void(Node&, float)> apply, Ease ease = ease::linear);

// Instant actions. Those that follow a removal or a stop in the same sequence still run.
/// A null function does nothing.
Action call(std::function<void()> function);
Action show();
Action hide();
Action removeSelf();

/// One after the other.
Action sequence(std::vector<Action> actions);
/// All at once, until the longest has ended.
Action together(std::vector<Action> actions);
Action repeat(int times, Action action);
Action forever(Action action);

/// Moves by the offset and back, `seconds` each way.
Action moveAndBack(float seconds, Vec2 offset);
/// Scales by the factor and back, `seconds` each way.
Action scaleAndBack(float seconds, float factor);
/// Turns by the angle and back, `seconds` each way.
Action rotateAndBack(float seconds, float degrees);

namespace detail {
template <class... Actions>
std::vector<Action> listOf(Actions... actions)
{
    std::vector<Action> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}
} // namespace detail

template <class... More>
Action sequence(Action first, More... more)
{
    return sequence(detail::listOf(std::move(first), std::move(more)...));
}

template <class... More>
Action together(Action first, More... more)
{
    return together(detail::listOf(std::move(first), std::move(more)...));
}

} // namespace engine
