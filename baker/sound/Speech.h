#pragma once

#include "sound/Clip.h"

namespace baker::sound {

/// Speech `pitch` times as high and as fast, whose spectrum at each moment keeps its shape but is stretched `formants`
/// times: the voice rises, and its vowels only as much as a smaller mouth would raise them, so the words stay clear.
/// Speech spoken `pitch` times as slowly keeps its length.
Clip raisePitch(const Clip& speech, double pitch, double formants = 1);

} // namespace baker::sound
