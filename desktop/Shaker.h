#pragma once

#include "engine/scene/Events.h"

#include <optional>

/// Stands in for an accelerometer: the device counts as shaken while a key is held or the pointer is swung quickly to
/// and fro.
class Shaker {
public:
    void setKeyHeld(bool held) { keyHeld_ = held; }
    /// In world points.
    void movePointer(engine::Vec2 location) { pointer_ = location; }

    /// Advances by one step, and gives a sample if the device is being shaken.
    std::optional<engine::Acceleration> step();

private:
    void followPointer();

    std::optional<engine::Vec2> pointer_;
    std::optional<engine::Vec2> lastPointer_;
    engine::Vec2 swing_; // The way that the pointer has come since it last turned.
    int swingSteps_ = 0;
    int quickSwings_ = 0;
    float direction_ = 1;
    bool keyHeld_ = false;
};
