#pragma once

#include "engine/core/Geometry.h"

class CustomLevelLayer;
class KWTool;

/// What a tool becomes once it has been dipped.
struct SoakedTool {
    const char* name;
    const char* frame;
    /// The wet end, as fractions of the frame.
    engine::Vec2 tip;
};

/// Turns a hidden tool into its soaked form, which flies from the vessel to its place on the strip and waits there
/// under an arrow named after it. The caller gives it its new targets.
void flyHomeSoaked(CustomLevelLayer& step, KWTool& tool, const KWTool& vessel, const SoakedTool& soaked);
