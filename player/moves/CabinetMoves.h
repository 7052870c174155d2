#pragma once

#include "support/Harness.h"

/// Drags the bottle of that colour from its shelf onto the big vial, and lets go.
void bringBottleToVial(Harness& game, const std::string& colour);
/// Brings the bottle, and waits until it has been poured. With a stage, marks the middle of the pour.
void pourBottle(Harness& game, const std::string& colour, const std::string& stage = {});
/// Pours the whole recipe in the cabinet that is opening, and waits until it has closed. Marks the stages
/// "<level>-cabinet", "<level>-pour" and "<level>-potion".
void brewPotion(Harness& game, const std::string& level);
