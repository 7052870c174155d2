#pragma once

#include "core/Bakery.h"
#include "show/ContactSheet.h"

namespace baker {

/// The tiles that show a subject: a source file followed by patterns for what to pick from it, or a sheet followed by
/// patterns for its frames, or patterns for "#ids" of the library. Whatever is broken is reported and left out.
std::vector<Tile> tilesFor(const std::vector<std::string>& subject, const fs::path& assets, Bakery& bakery);

} // namespace baker
