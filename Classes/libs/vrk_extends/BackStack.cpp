/*
 * Keeps weak references to the open covers and drops the dead ones whenever the top is asked for,
 * which pushing and popping also do first.
 */
#include "libs/vrk_extends/BackStack.h"

#include "libs/vrk_extends/CoverLayer.h"

namespace namespaceKW {

BackStack* BackStack::getInstance()
{
    return &engine::service<BackStack>();
}

void BackStack::pushBackLayer(CoverLayer* cover)
{
    if (getTopBackLayer() != cover)
        covers.emplace_back(cover);
}

CoverLayer* BackStack::popBackLayer()
{
    CoverLayer* top = getTopBackLayer();
    if (top)
        covers.pop_back();
    return top;
}

CoverLayer* BackStack::getTopBackLayer()
{
    // After this, the last entry is a live cover.
    std::erase_if(covers, [](const auto& cover) { return !cover.get(); });
    return covers.empty() ? nullptr : covers.back().get();
}

} // namespace namespaceKW
