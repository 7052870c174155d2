#pragma once

#include "core/Bakery.h"

namespace baker {

/// Adds a job for each recipe in the ".sounds" files under `folder`.
void addSounds(const fs::path& folder, Bakery& bakery);

} // namespace baker
