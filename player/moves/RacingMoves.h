#pragma once

#include "MiniGames/Racing/Car.h"
#include "moves/MiniGameMoves.h"

/// The cars and roadblocks on the road.
std::vector<Car*> trafficOf(Harness& game);
/// A quick sideways swipe; to the left when the distance is below 0.
void swipeSideways(Harness& game, float distance);
/// Steers clear of the traffic until the condition holds.
void driveUntil(Harness& game, const std::string& what, const std::function<bool()>& condition);
/// Plays from the tips to the game-over popup: drives well for ten seconds, then runs into a car.
MiniGameResult playRacingGame(Harness& game);
