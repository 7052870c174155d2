/*
 * Boxes a mapped rectangle from its two edge vectors, and inverts a transform through its
 * determinant.
 */
#include "engine/core/Geometry.h"

namespace engine {

Rect Transform::boundsOf(const Rect& rect) const
{
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    // Edges of (3, 1) and (-2, 4) reach to (-2, 0) from the mapped origin, in a box of 5 by 5.
    const Vec2 low{std::min(across.x, 0.f) + std::min(up.x, 0.f), std::min(across.y, 0.f) + std::min(up.y, 0.f)};
    return {apply(rect.origin) + low, {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Transform Transform::inverse() const
{
    constexpr float kFarAway = -1e9f;
    const float determinant = xAxis.cross(yAxis);
    if (determinant == 0)
        return {{}, {}, {kFarAway, kFarAway}};

    Transform back{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Chosen so that `back` takes `origin` to zero.
    back.origin = -back.applyToOffset(origin);
    return back;
}

} // namespace engine
