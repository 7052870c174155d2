#pragma once

#include "engine/core/Service.h"
#include "engine/scene/Events.h"

#include <optional>

/// Tells a shake of the device from the trembling of a hand. What it remembers outlasts a play of the level.
class ShakeDetector : public engine::Service<ShakeDetector> {
public:
    /// Whether the sample is a jolt away from the one before it. At most one in a second of the clock counts.
    bool accepts(const engine::Acceleration& sample);

private:
    std::optional<engine::Acceleration> lastAccelerationSample;
    long lastShakeSecond = 0;
};
