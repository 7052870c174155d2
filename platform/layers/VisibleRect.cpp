/*
 * Derives every value from the view's current bounds and stores nothing, so a result that a caller
 * keeps does not follow later changes of the view.
 */
#include "layers/VisibleRect.h"

#include "engine/scene/View.h"

using namespace engine;

namespace VisibleRect {

Rect getVisibleRect()
{
    return View::get().getBounds();
}
Size visibleSize()
{
    return getVisibleRect().size;
}
Vec2 center()
{
    return getVisibleRect().center();
}
Vec2 top()
{
    // The point is taken from the rectangle, not from its size alone.
    return getVisibleRect().at(anchor::kTop);
}
Vec2 bottom()
{
    return getVisibleRect().at(anchor::kBottom);
}
Vec2 left()
{
    return getVisibleRect().at(anchor::kLeft);
}
Vec2 right()
{
    return getVisibleRect().at(anchor::kRight);
}
Vec2 rightTop()
{
    return getVisibleRect().at(anchor::kTopRight);
}
Vec2 rightBottom()
{
    return getVisibleRect().at(anchor::kBottomRight);
}

} // namespace VisibleRect
