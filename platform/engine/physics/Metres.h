#pragma once

#include "engine/core/Geometry.h"

#include <box2d/box2d.h>

// For the physics module's source files only.

namespace engine {

/// Box2D is tuned for things of about a metre.
inline constexpr float kPointsPerMetre = 100;

inline b2Vec2 toMetres(Vec2 points)
{
    return {points.x / kPointsPerMetre, points.y / kPointsPerMetre};
}

inline Vec2 toPoints(b2Vec2 metres)
{
    return Vec2{metres.x, metres.y} * kPointsPerMetre;
}

} // namespace engine
