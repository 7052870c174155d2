/*
 * Sorts nodes into sub-layers and ties the layer's place among the back-key delegates to its time
 * in the scene.
 */
#include "layers/RZLayer.h"

using namespace engine;

namespace {

// A node's z counts only within its sub-layer: interface at z 0 still covers content at z 500.
constexpr int kBackgroundZ = 0;
constexpr int kContentZ = 50;
constexpr int kInterfaceZ = 100;

void addTo(Node* subLayer, Node* node, int z, int tag)
{
    if (tag == kNoTag)
        subLayer->addChild(node, z);
    else
        subLayer->addChild(node, z, tag);
}

} // namespace

RZLayer::RZLayer()
{
    // Attached here rather than in init, which may run twice.
    addChild(bgLayer_, kBackgroundZ);
    addChild(contentLayer_, kContentZ);
    addChild(uiLayer_, kInterfaceZ);
}

bool RZLayer::init()
{
    backFunction_ = {};
    return true;
}

void RZLayer::addToBgLayer(Node* node, int z, int tag)
{
    addTo(bgLayer_, node, z, tag);
}

void RZLayer::addToContentLayer(Node* node, int z, int tag)
{
    addTo(contentLayer_, node, z, tag);
}

void RZLayer::addToUILayer(Node* node, int z, int tag)
{
    addTo(uiLayer_, node, z, tag);
}

void RZLayer::onEnter()
{
    KeypadDispatchCenter::getInstance()->addDelegate(this);
}

void RZLayer::onExit()
{
    // Leaves the dispatcher no pointer to a layer that is out of the scene.
    KeypadDispatchCenter::getInstance()->removeDelegate(this);
}
