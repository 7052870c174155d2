#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

constexpr float toRadians(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180;
}
constexpr float toDegrees(float radians)
{
    return radians * 180 / std::numbers::pi_v<float>;
}

/// A point or an offset in points; y grows upwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    /// The signed area of the parallelogram on the two, positive when `other` lies anticlockwise.
    constexpr float cross(Vec2 other) const { return x * other.y - y * other.x; }
    float length() const { return std::hypot(x, y); }

    /// The unit vector `degrees` anticlockwise from the x axis, exact at every right angle. It is cheaper than a sine
    /// and a cosine, which every turning node would otherwise take on every frame.
    static Vec2 towards(float degrees);
};

inline Vec2 Vec2::towards(float degrees)
{
    constexpr float kLargest = 1e7f; // Where a float still holds every multiple of 90 between.
    if (!(std::abs(degrees) < kLargest)) [[unlikely]] {
        if (!std::isfinite(degrees))
            return {NAN, NAN};
        degrees = std::fmod(degrees, 360.0f);
    }
    // The nearest right angle, and what is left of at most 45 degrees either way, which the subtraction keeps exact.
    // Adding one and a half times 2^23 rounds to a whole number, whose lowest bits then say which quarter it is.
    constexpr float kRounder = 12582912;
    const float shifted = degrees * (1.0f / 90) + kRounder;
    const float quarter = shifted - kRounder;
    const float x = (degrees - quarter * 90) * (std::numbers::pi_v<float> / 180);
    // Polynomials fitted to the sine and cosine within 45 degrees, whose error lies far below a float's rounding,
    // summed in pairs so that the processor can work on both halves at once.
    const float z = x * x;
    const float z2 = z * z;
    const float sine = x + x * z * ((-0.16666650669f + z * 0.0083319786531f) + z2 * -0.00019495635278f);
    const float cosine = (1 - z / 2) + z2 * ((0.041666646866f + z * -0.0013887367481f) + z2 * 0.000024438448105f);
    // Then turned by the right angle, from a table, since whether the quarter is odd is anyone's guess.
    static constexpr float kCosines[] = {1, 0, -1, 0};
    static constexpr float kSines[] = {0, 1, 0, -1};
    const std::uint32_t turn = std::bit_cast<std::uint32_t>(shifted) & 3;
    return {cosine * kCosines[turn] - sine * kSines[turn], sine * kCosines[turn] + cosine * kSines[turn]};
}

constexpr Vec2 lerp(Vec2 from, Vec2 to, float t)
{
    return from * (1 - t) + to * t;
}

/// The usual anchors, as fractions of a node's content size.
namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
} // namespace anchor

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;

    /// The point at the given fractions of the width and height.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Vec2 center() const { return at(anchor::kCenter); }
    constexpr float area() const { return width * height; }
};

/// An upright rectangle whose origin is its lower-left corner.
struct Rect {
    Vec2 origin;
    Size size;

    static constexpr Rect between(Vec2 low, Vec2 high) { return {low, {high.x - low.x, high.y - low.y}}; }
    static constexpr Rect around(Vec2 center, Size size) { return {center - size.center(), size}; }

    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float midX() const { return origin.x + size.width / 2; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float minY() const { return origin.y; }
    constexpr float midY() const { return origin.y + size.height / 2; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 at(Vec2 fraction) const { return origin + size.at(fraction); }
    constexpr Vec2 center() const { return at(anchor::kCenter); }

    /// Edges count as inside.
    constexpr bool contains(Vec2 point) const
    {
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    constexpr bool intersects(const Rect& other) const
    {
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
    }
    /// Larger by the margin on every side.
    constexpr Rect grown(float margin) const
    {
        return {origin - Vec2{margin, margin}, {size.width + 2 * margin, size.height + 2 * margin}};
    }
    /// The smallest rectangle that holds both.
    constexpr Rect united(const Rect& other) const
    {
        return between({std::min(minX(), other.minX()), std::min(minY(), other.minY())},
                       {std::max(maxX(), other.maxX()), std::max(maxY(), other.maxY())});
    }
};

/// The rectangle that is to `to` as `rect` is to `from`.
constexpr Rect remap(const Rect& rect, const Rect& from, const Rect& to)
{
    const float across = to.size.width / from.size.width;
    const float up = to.size.height / from.size.height;
    const Vec2 offset = rect.origin - from.origin;
    return {to.origin + Vec2{offset.x * across, offset.y * up}, {rect.size.width * across, rect.size.height * up}};
}

/// Maps one coordinate space into another: where the two axes and the origin go.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 applyToOffset(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
    constexpr Vec2 apply(Vec2 point) const { return origin + applyToOffset(point); }
    /// The upright box around the mapped rectangle.
    Rect boundsOf(const Rect& rect) const;

    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const
    {
        return {applyToOffset(inner.xAxis), applyToOffset(inner.yAxis), apply(inner.origin)};
    }
    /// The way back. A transform of scale 0 has none: its inverse sends every point far away, where it hits nothing.
    Transform inverse() const;
};

} // namespace engine
