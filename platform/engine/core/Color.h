/*
 * An RGBA colour, opaque white by default, with a product for tinting that white leaves unchanged.
 */
#pragma once

#include <cstdint>

namespace engine {

inline constexpr int kOpaque = 255;

/// Eight bits a channel, not premultiplied.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;

    /// Channel by channel, with 255 as 1.
    constexpr Color operator*(Color other) const
    {
        // Adding 127 rounds to the nearest instead of down: 128 * 127 = 16256 gives 64, not 63.
        constexpr auto times = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
        return {times(r, other.r), times(g, other.g), times(b, other.b), times(a, other.a)};
    }
};

inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kBlack{0, 0, 0, 255};

} // namespace engine
