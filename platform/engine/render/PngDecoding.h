#pragma once

#include "engine/render/Image.h"

#include <optional>
#include <string_view>

namespace engine {

/// The private chunk of a PNG that cuts its rows into bands, each of which can be inflated by itself: the baker writes
/// it into its larger pictures. It holds, for each band after the first, the band's first row and where its data
/// begins in the compressed stream, as two 4-byte big-endian numbers. A band's data is free of what came before it,
/// and its first row is filtered without the row above.
inline constexpr std::string_view kBandChunk = "baND";

/// Decodes the usual form of the game's pictures, 8-bit RGBA rows without interlacing, much faster than a general
/// decoder, and the bands of a banded one on several threads at once. Checksums go unchecked: a damaged file gives
/// damaged pixels, never a read outside it. Null for any other form, and for data that does not inflate to the rows,
/// which a general decoder should then read.
std::optional<Image> decodePng(std::string_view bytes);

} // namespace engine
