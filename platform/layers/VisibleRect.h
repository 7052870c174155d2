#pragma once

#include "engine/core/Geometry.h"

/// The visible area and the points on its edges, in world points, read anew at every call.
namespace VisibleRect {

engine::Rect getVisibleRect();
engine::Size visibleSize();
engine::Vec2 center();
engine::Vec2 top();
engine::Vec2 bottom();
engine::Vec2 left();
engine::Vec2 right();
engine::Vec2 rightTop();
engine::Vec2 rightBottom();

} // namespace VisibleRect
