#pragma once

#include "engine/armature/Armature.h"
#include "moves/MiniGameMoves.h"

/// The toys that show, the lowest first.
std::vector<engine::Armature*> toysInColumn(Harness& game);
/// The boxes that are open.
std::vector<engine::Node*> openBoxes(Harness& game);
/// A swipe from the lowest toy towards its box.
engine::Vec2 swipeToBox(Harness& game);
/// Swipes by that much from the middle of the window.
void swipe(Harness& game, engine::Vec2 by);
/// Sorts that many toys, and waits after each until the column stands still.
void sortToys(Harness& game, int count);
/// Plays from the tips to the game-over popup: twenty toys, and then the time runs out.
MiniGameResult playSortingGame(Harness& game);
