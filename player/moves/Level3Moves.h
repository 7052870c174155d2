#pragma once

#include "support/Harness.h"

// The moves of the blood test. Those that play a whole step stop short of its finish popup.

/// Step 1, up to the moment when the soaked cotton is back on the strip.
void soakCotton(Harness& game);
/// Step 1.
void healWounds(Harness& game);
/// Step 2.
void examinePatient(Harness& game);
/// Step 3, up to the moment when the vein wants rubbing.
void fastenTourniquet(Harness& game);
/// Step 3.
void takeBlood(Harness& game);
/// Step 4, up to the moment when the straw stands in the tube.
void dipStraw(Harness& game);
/// Step 4, up to the moment when the glass lies under the microscope.
void prepareSlide(Harness& game);
/// Steers the lens with the joystick until it has found the cell of that name.
void findCell(Harness& game, const std::string& name);
/// Step 4.
void examineBlood(Harness& game);
/// Step 5.
void giveMedicine(Harness& game);

/// Plays the level from its guide to the map.
void playLevel3(Harness& game);
