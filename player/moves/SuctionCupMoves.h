#pragma once

#include "support/Harness.h"

/// Waits until the cup that has been put on wants rubbing, marks the stage, and rubs it until it has popped off.
void rubSuctionCup(Harness& game, const std::string& stage);
