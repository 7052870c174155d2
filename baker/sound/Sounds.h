#pragma once

#include "core/Bakery.h"

namespace baker {

/// The baked list of the sounds that are speech, one path a line.
inline constexpr std::string_view kSpokenFiles = "Sounds/spoken.txt";

/// Adds a job for each recipe in the ".sounds" files under `folder`.
void addSounds(const fs::path& folder, Bakery& bakery);

} // namespace baker
