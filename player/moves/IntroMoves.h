#pragma once

#include "support/Harness.h"

/// Waits until the home screen's logo has played and its buttons are there.
void waitForHome(Harness& game);
/// Taps the play button once it has grown, and waits for the story's first page.
void tapPlay(Harness& game);
/// Leaves the game from the home screen, through the back key and the exit dialog.
void quitFromHome(Harness& game);

/// Watches the four pages to their end. The map is then fading in.
void watchStory(Harness& game);
/// Skips the four pages. The map is then fading in.
void skipStory(Harness& game);
