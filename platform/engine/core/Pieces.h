#pragma once

#include <functional>

namespace engine {

/// Runs `piece` once for each number from 0 to `count` - 1, on as many threads as there are cores to spare, the calling
/// one among them, and returns when all have run. The pieces must not touch objects or services.
void runInPieces(int count, const std::function<void(int)>& piece);

} // namespace engine
