#pragma once

// The ways back into the front end, for the screens that it opens. The front end defines them, so that a level or a
// mini-game names no screen above its own folder.
namespace navigation {

/// From a level to the map.
void backToMap();
/// From a mini-game to the chooser, which counts up the gems won.
void backToChooser(int gemsWon, float fadeSeconds);

} // namespace navigation
