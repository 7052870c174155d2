#pragma once

#include "support/Harness.h"

/// Opens the alcohol bottle and dips the swab, up to the moment when it is back on the strip. Marks the stages
/// "<level>-swab", "<level>-dip" and "<level>-wet-swab".
void wetSwab(Harness& game, const std::string& level);
/// As `wetSwab`, and then rubs the skin clean. Also marks "<level>-rub".
void cleanSkin(Harness& game, const std::string& level);
