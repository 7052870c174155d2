#pragma once

#include "support/Harness.h"

/// From the first step's guide to its last treatment.
void clearFace(Harness& game);
/// Takes the probe to all four lights.
void lightFace(Harness& game);
/// Picks the mask of that number and waits until it is off again.
void wearMask(Harness& game, int number);

/// Plays the face surgery from its guide to the map.
void playLevel2(Harness& game);
