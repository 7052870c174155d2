#pragma once

#include "engine/render/Image.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The readers of picture files, which name the file in the one error that each failure logs.

namespace engine {

/// A stray file in the album may claim any size; beyond this on either side it would take gigabytes.
inline constexpr unsigned kLongestSide = 8192;

/// The size that a file claims, if each side is from 1 to `kLongestSide`. Otherwise logs why not.
std::optional<PixelSize> checkedSize(const std::string& file, unsigned width, unsigned height);

/// Decodes a PNG of any form into 8-bit RGBA, checking every chunk's checksum.
std::optional<Image> decodePng(const std::string& file, std::string_view bytes);
/// The same, into pixels of the size that the file must have.
bool decodePngInto(const std::string& file, std::string_view bytes, PixelSize size, std::span<Color> pixels);
/// Decodes a baseline or progressive JPEG. One that the decoder has to guess at, such as one cut short, is refused.
std::optional<Image> decodeJpeg(const std::string& file, std::string_view bytes);

} // namespace engine
