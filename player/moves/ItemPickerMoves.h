#pragma once

#include "support/Harness.h"

/// Taps the tool that opens the item picker, marks the stage, scrolls to the item of that number and taps it.
void pickItem(Harness& game, const std::string& tool, int number, const std::string& stage);
