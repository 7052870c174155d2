#pragma once

#include "engine/render/Sprite.h"

#include <vector>

/// The tag of the shadow that the "shadow" effect adds to a tool.
inline constexpr int kToolShadowTag = 12124;

/// Starts a named effect on one of a tool's images, in place of the effect that it has:
/// - "shadow" lays a soft shadow beneath it (see `castShadow`);
/// - "pop" makes it spring to its size;
/// - "wiggle" shakes it once, and "sway" for as long as it is held;
/// - "none" or no name leaves it still.
void startToolEffect(const std::string& name, engine::Sprite& image);

/// Lays a soft shadow beneath whichever of the images is shown, as a child of `owner` behind it, tagged as above. The
/// images are the owner itself or its children. The shadow takes the shape and the place of the shown one at every
/// frame, and while none of them is shown in the owner it draws nothing, so it never stays behind on its own. A
/// `lifted` shadow falls further off and softer, as beneath a thing held over the scene.
void castShadow(engine::Node& owner, std::vector<engine::Sprite*> images, bool lifted);
