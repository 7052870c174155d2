#pragma once

#include "support/Harness.h"

/// Waits until the store popup has dropped in and its buttons work.
void waitForStore(Harness& game);
/// Waits until the chooser has loaded.
void waitForChooser(Harness& game);
/// Goes from the store popup, which may still be dropping in, to the chooser.
void goToChooser(Harness& game);
/// Starts the mini-game of that index, counted from 0, and waits until it has faded in.
void chooseMiniGame(Harness& game, int index);
/// Goes back to the screen that the chooser was opened from.
void leaveChooser(Harness& game);
