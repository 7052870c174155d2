#pragma once

#include "support/Harness.h"

// The moves of the sliding item panel, which the make-up and the dress-up share.

/// Whether the panel is all the way in.
bool isItemPanelIn(Harness& game);
/// Waits for the panel, drags its list until the item of that number, counted from 1, is in view, and taps it.
void chooseItem(Harness& game, int number);
