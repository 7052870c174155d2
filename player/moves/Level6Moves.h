#pragma once

#include "support/Harness.h"

// The moves of the dress-up. The categories are "dress", "top", "skirt", "shoes" and "hair".

/// Opens the category, unless it is open, and puts on its item of that number, counted from 1.
void wear(Harness& game, const std::string& category, int number);
void pressCamera(Harness& game);
/// From the photo card on: its flight, the closing guide and the map.
void watchPhotoLeave(Harness& game);

/// The whole level, from its guide to the map.
void playLevel6(Harness& game);
