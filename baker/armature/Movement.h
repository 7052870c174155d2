#pragma once

#include "armature/Armature.h"

namespace baker {

/// Reads a <movement> of an armature whose bones are known.
Movement readMovement(const Element& element, const std::string& name, const Armature& armature);

/// Throws unless `index` is -1 or one of the bone's displays.
void checkDisplay(const Bone& bone, double index);

/// The value of a track's channel at a frame, or `rest` if it has no such channel.
double sample(const Track& track, const std::string& channel, double frame, double rest);

} // namespace baker
