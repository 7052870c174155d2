#pragma once

#include "sound/Clip.h"

namespace baker::sound {

/// Speech `factor` times as high and as fast, whose spectrum keeps its shape at each moment: the voice rises, but
/// its vowels stay where they were, so the words stay clear. Speech spoken `factor` times as slowly keeps its length.
Clip raisePitch(const Clip& speech, double factor);

} // namespace baker::sound
