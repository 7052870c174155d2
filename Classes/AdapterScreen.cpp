/*
 * Turns design-box coordinates and distances from the window's edges into world points.
 * `setUpScreenAdapter` sets the view's size and stores the offset of the box, and the position
 * functions read both at each call, so it has to run before them. A point converted earlier does
 * not follow a later change of size.
 */
#include "AdapterScreen.h"

#include "engine/scene/View.h"

using namespace engine;

AdapterScreen* AdapterScreen::getInstance()
{
    return &service<AdapterScreen>();
}

void AdapterScreen::setUpScreenAdapter(float width, float height)
{
    View& view = View::get();
    const Size frame = view.getFrameSize();
    // The limiting axis takes the design length itself, free of rounding.
    const bool widthLimits = frame.width / width <= frame.height / height;
    // For a box of 640 by 960 and a frame of 1280 by 2560 the ratios are 2 and about 2.67, so the
    // width limits: the view becomes 640 by 1280 and the offset below (0, 160).
    view.setSize(widthLimits ? Size{width, frame.height * width / frame.width}
                             : Size{frame.width * height / frame.height, height});

    designSize = {width, height};
    designOffset = view.getSize().center() - designSize.center();
}

Vec2 _G_GetPosition(float x, float y, BorderType xType, BorderType yType)
{
    const Vec2 offset = AdapterScreen::getInstance()->designOffset;
    const Rect visible = View::get().getBounds();

    // Right and top replace the coordinate instead of shifting it: with the right edge at 640, x =
    // 20 gives 620. With no bit for this axis the value passes through unchanged.
    if (xType & BORDER_DESIGN)
        x += offset.x;
    else if (xType & BORDER_LEFT)
        x += visible.minX();
    else if (xType & BORDER_RIGHT)
        x = visible.maxX() - x;

    if (yType & BORDER_DESIGN)
        y += offset.y;
    else if (yType & BORDER_BOTTOM)
        y += visible.minY();
    else if (yType & BORDER_TOP)
        y = visible.maxY() - y;

    return {x, y};
}

void _G_SetPosition(Node* node, float x, float y, BorderType xType, BorderType yType)
{
    node->setPosition(_G_GetPosition(x, y, xType, yType));
}

Vec2 _G_GetCenterOfNode(const Node* node, int dx, int dy)
{
    return node->getContentSize().center() + Vec2{static_cast<float>(dx), static_cast<float>(dy)};
}

Vec2 designPoint(Vec2 point)
{
    return _G_GetPosition(point.x, point.y, BORDER_DESIGN, BORDER_DESIGN);
}

Vec2 designCenter()
{
    return designPoint(AdapterScreen::getInstance()->designSize.center());
}
