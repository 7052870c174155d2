#pragma once

#include "MiniGames/Racing/Car.h"

/// What comes down the racing game's road.
namespace racing {

/// A car or a roadblock by chance, with its body, waiting near the crest in the next lane. A car is named after its
/// colour and a roadblock "block". Null when it cannot be made.
Car* createTraffic();

/// Gives a vehicle the speed that goes with the road's. A roadblock stands on the road; a car drives at half the full
/// speed, and so pulls away from a slower player.
void matchRoadSpeed(Car* vehicle, int speedFactor);

} // namespace racing
