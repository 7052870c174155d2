/*
 * Prints geometry readably in test failures and compares points with a tolerance. The operators
 * sit in the namespace of their types, where argument-dependent lookup finds them.
 */
#pragma once

#include "engine/core/Geometry.h"

#include <gtest/gtest.h>
#include <ostream>

namespace engine {

inline std::ostream& operator<<(std::ostream& out, Vec2 v)
{
    return out << '(' << v.x << ", " << v.y << ')';
}
inline std::ostream& operator<<(std::ostream& out, Size s)
{
    return out << s.width << 'x' << s.height;
}
inline std::ostream& operator<<(std::ostream& out, const Rect& r)
{
    // Built from the two operators above, as in 640x960 at (0, 0).
    return out << r.size << " at " << r.origin;
}

} // namespace engine

/// For `EXPECT_TRUE`: whether two points are no further apart than the tolerance.
inline testing::AssertionResult isNear(engine::Vec2 actual, engine::Vec2 expected, float tolerance = 0.01f)
{
    // Measures the straight distance: 0.01 off on both axes is about 0.014 and fails by default.
    if ((actual - expected).length() <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is not at " << expected;
}
