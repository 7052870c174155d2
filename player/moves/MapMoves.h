#pragma once

#include "support/Harness.h"

/// Waits until the map has loaded and run down to the start of the journey.
void waitForMap(Harness& game);

/// Drags the map until the level or building of that name is well inside the window.
engine::Node& scrollMapTo(Harness& game, const std::string& name);

/// Scrolls to the level of that number, counted from 1, and taps it, whether it is open or not.
void tapLevel(Harness& game, int number);
/// From a map that may still be loading, enters an open level and waits until it has faded in.
void enterLevel(Harness& game, int number);

/// Taps the gem stall, which opens the store popup.
void tapShopBuilding(Harness& game);
/// Taps the album button and waits for the album.
void openAlbum(Harness& game);
