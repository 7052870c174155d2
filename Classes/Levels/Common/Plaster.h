#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <string>

class CustomLevelLayer;

/// How many plasters there are to choose from.
inline constexpr int kPlasterCount = 5;

/// Sticks the picture on the patient at a world point, with sparkles and a chime. `done` follows half a second later,
/// also when the picture cannot be loaded.
void layPlaster(CustomLevelLayer& step, const std::string& file, engine::Vec2 place, std::function<void()> done);
