/*
 * Builds a popup over a dimming colour and ties its life to the stack of covers: setup puts it on
 * top, and closing takes it off.
 */
#include "libs/vrk_extends/CoverLayer.h"

#include "engine/render/ColorLayer.h"
#include "libs/vrk_extends/BackStack.h"

using namespace engine;

namespace namespaceKW {

CoverLayer* CoverLayer::create(const std::string& file, Color color)
{
    return createWith<CoverLayer>(&CoverLayer::initWithFC, file, color);
}

bool CoverLayer::initWithFC(const std::string& file, Color color)
{
    if (!(file.empty() ? RZLayer::init() : KWWidgetLayer::initWithFile(file)))
        return false;
    // Comes after the load, so a cover that failed to load never joins.
    BackStack::getInstance()->pushBackLayer(this);
    addToBgLayer(ColorLayer::create(color), 0, 0);
    // Looks up `touchBegan` at each touch, so a later replacement takes effect.
    addTouchListener({.began = [this](const Touch& touch) { return touchBegan(touch); }});
    return true;
}

void CoverLayer::closeCoverLayer(Node*)
{
    BackStack* stack = BackStack::getInstance();
    if (stack->getTopBackLayer() != this)
        return;
    // Off the stack first, so the callback already finds the next cover on top.
    stack->popBackLayer();
    closeCallback(this);
    removeFromParent();
}

} // namespace namespaceKW
