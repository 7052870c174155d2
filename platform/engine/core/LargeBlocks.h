#pragma once

#include <cstddef>

namespace engine {

/// Every block of memory of at least this size has a mapping of its own, which freeing gives back to the system.
inline constexpr std::size_t kBytesOfOwnMapping = 1 << 20;

/// Fixes the allocator's line for blocks of their own mapping at `kBytesOfOwnMapping`, for the whole process. The
/// `Runtime` calls it.
void keepLargeBlocksApart();

} // namespace engine
