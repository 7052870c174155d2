#pragma once

#include "armature/Armature.h"
#include "core/Bakery.h"

namespace baker {

/// Adds a job for each armature file, which makes its JSON and the sheets beside it.
void addArmatureJobs(const std::vector<Armature>& armatures, Bakery& bakery);

} // namespace baker
