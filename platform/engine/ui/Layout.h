#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Builds the widgets of a layout file (docs/layouts.md) in a clear root as large as the window. Null, and logged,
/// when the file or anything it names is missing or malformed.
Widget* loadLayout(const std::string& file);

} // namespace engine
