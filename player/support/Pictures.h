#pragma once

#include "engine/render/Image.h"
#include "support/Harness.h"

// Making small pictures for tests, and reading screenshots of one pixel a point.

inline constexpr engine::Color kRed{255, 0, 0};
inline constexpr engine::Color kGreen{0, 255, 0};
inline constexpr engine::Color kBlue{0, 0, 255};

void fillPixels(engine::Image& image, int left, int top, engine::PixelSize size, engine::Color color);
/// A square that is red and green above, blue and white below.
engine::Image fourColors(int side);
/// Saves the image among the test's fixtures and returns the name that loads it.
std::string pictureFixture(const Harness& harness, const std::string& name, const engine::Image& image);
/// The PNG with a second header after its first, which claims another size, and whose checksum is right.
std::string withSecondHeader(std::string png, engine::PixelSize claimed);

/// The pixel at a world point.
engine::Color colorAt(const engine::Image& screenshot, engine::Vec2 point);
/// The world rectangle around all pixels that are nearly of that colour; empty when there is none.
engine::Rect boundsOf(const engine::Image& screenshot, engine::Color color);
/// 'R', 'G', 'B', 'W' for white, '.' for black, or '?'.
char colorName(engine::Color color);
/// For `EXPECT_TRUE`: whether no channel differs by more than the tolerance.
testing::AssertionResult looksLike(engine::Color actual, engine::Color expected, int tolerance = 3);
