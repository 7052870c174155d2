#pragma once

#include "support/Game.h"

#include <vector>

/// A stretch of the journey. It begins where the one before it ended.
struct Leg {
    /// The screen on which it is played. The map and the chooser have several legs.
    std::string screen;
    std::function<void(Game&)> play;
};

/// The whole game by touch alone: launch, story, the six levels, the photo in the album, the chooser's four games and
/// the exit.
std::vector<Leg> journey();
