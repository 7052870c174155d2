#pragma once

#include "engine/scene/Node.h"

/// The things in the flying game's sky, and their bodies.
namespace flying {

enum Category : unsigned {
    HERO_CATEGORY = 1,
    TOP_CATEGORY = 2,
    PLANE_CATEGORY = 4,
    BELL_CATEGORY = 8,
    BIRD_CATEGORY = 16,
    GROUND_CATEGORY = 32,
};

/// The armature of the hero, the birds and the planes.
inline constexpr auto kArmature = "SuperMan";

/// A plane, a bird or a bell by chance, with its body, waiting in the next lane beyond the right edge. It is named
/// after its movement or frame, and a bell's tag is its kind. Null when it cannot be made.
engine::Node* createGear();

} // namespace flying
