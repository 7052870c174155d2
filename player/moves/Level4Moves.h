#pragma once

#include "support/Harness.h"

// The moves of the injection, in the order of play.

/// From the guide on: cleans her arm and puts the syringe together.
void prepareInjection(Harness& game);
/// Takes the medicine bottle and waits for the hint that asks for a shake.
void takeMedicine(Harness& game);
void shakeMedicine(Harness& game);
/// Brings the syringe to the bottle, draws the medicine up and injects it.
void inject(Harness& game);

/// The whole level, from its guide to the map.
void playLevel4(Harness& game);
