#pragma once

#include "engine/render/Sprite.h"

/// The tag of the child that the "shadow" effect adds to a tool.
inline constexpr int kToolShadowTag = 12124;

/// Starts a named effect on one of a tool's images, in place of the effect that it has:
/// - "shadow" lays the image's silhouette beneath it;
/// - "pop" makes it spring to its size;
/// - "wiggle" shakes it once, and "sway" for as long as it is held;
/// - "none" or no name leaves it still.
void startToolEffect(const std::string& name, engine::Sprite& image);
