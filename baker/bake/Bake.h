#pragma once

#include "core/Bakery.h"

namespace baker {

/// Turns the sources in `assets` into the files that the game loads. What went wrong is in `bakery.errors()`.
void bake(const fs::path& assets, const fs::path& resources, Bakery& bakery);

} // namespace baker
