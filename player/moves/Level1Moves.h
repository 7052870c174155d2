#pragma once

#include "support/Harness.h"

// The moves of level 1, in their order.

/// From the guide on: brews the potion and puts the spray head on the bottle.
void makeSprayBottle(Harness& game);
/// Brings the fog or the wand to her and sweeps it all the way down. Marks the stages "level1-<tool>...".
void sweepWith(Harness& game, const std::string& tool);
/// Rubs the paper on her skirt until the weeds are gone.
void wipeSkirt(Harness& game);
/// The whole first step, until its finish popup is on its way.
void playLevel1Step1(Harness& game);

/// The second step's knife, tweezers and wand.
void clearHerLegs(Harness& game);
/// One of the three stitches, to its end.
void sewStitch(Harness& game, const std::string& stage = {});
/// The whole second step, until its finish popup is on its way.
void playLevel1Step2(Harness& game);

/// Every step of the level in its order, each played until its finish popup is on its way.
inline constexpr void (*kLevel1Steps[])(Harness&) = {playLevel1Step1, playLevel1Step2};
/// Plays the steps from that one (counted from 0) to the last, accepting each finish popup but the last one's.
void playLevel1Steps(Harness& game, int first = 0);
/// From the guide to the fireworks and back to the map.
void playLevel1(Harness& game);
