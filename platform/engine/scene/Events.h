#pragma once

#include "engine/core/Geometry.h"

#include <functional>

namespace engine {

/// The finger on the screen, in world points.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    /// The movement since the previous report.
    Vec2 delta() const { return location - previous; }
};

/// What a node does with touches. `began` claims the touch by returning true; only then do the others follow.
struct TouchListener {
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    /// Whether a claimed touch is kept from everything beneath.
    bool swallows = true;
};

/// One accelerometer sample, in multiples of the earth's gravity.
struct Acceleration {
    float x = 0;
    float y = 0;
    float z = 0;
};

using AccelerationListener = std::function<void(const Acceleration&)>;

/// Names a listener for its removal. `None` names none.
enum class ListenerId { None };

} // namespace engine
