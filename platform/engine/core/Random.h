#pragma once

#include "engine/core/Service.h"
#include "engine/core/Time.h"

#include <random>

namespace engine {

/// The generator behind the game's choices, seeded with the time of launch unless a seed is given. Decoration draws
/// from generators of its own, so that it cannot change a replay.
class Random : public Service<Random> {
public:
    void seed(std::uint32_t value) { generator_.seed(value); }
    std::mt19937& generator() { return generator_; }

private:
    std::mt19937 generator_{static_cast<std::uint32_t>(Clock::get().now())};
};

} // namespace engine
