#pragma once

#include "engine/core/Geometry.h"

// Where the game's picture lies in a desktop window of any shape, and the backdrop round it.

/// The shape that the game is shown at in a window: the window's own, brought within the shapes that every screen is
/// laid out for, from 3:4 to 9:20. In whole pixels.
engine::Size pictureShapeFor(engine::Size window);
/// The largest rectangle of that shape in the middle of the room.
engine::Rect fitInto(engine::Size shape, engine::Size room);
/// The smallest rectangle of that shape in the middle of the room that covers it all.
engine::Rect coverWith(engine::Size shape, engine::Size room);
