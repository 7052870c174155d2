#pragma once

#include "sound/Recipe.h"
#include "sound/Studio.h"

namespace baker::sound {

/// A recipe's sound, at the loudness of its kind. Throws if it is silent, clips or does not keep to its time.
Clip mixDown(const Recipe& recipe, const Studio& studio);

} // namespace baker::sound
