/*
 * Draws its subtree between a pushed and a popped clip, so moving the window repositions no child.
 */
#include "layers/ClipLayer.h"

#include "engine/render/Renderer.h"

using namespace engine;

ClipLayer* ClipLayer::create(Size size, Vec2 origin)
{
    return make<ClipLayer>(Rect{origin, size});
}

void ClipLayer::setCutOriginByAnchor(Vec2 position, Vec2 anchor)
{
    // A 200 by 100 window centred on (300, 200) gets origin (200, 150).
    window_.origin = position - window_.size.at(anchor);
}

void ClipLayer::drawSubtree(Renderer& renderer, const Transform& toWorld, Color tint)
{
    renderer.pushClip(window_);
    Layer::drawSubtree(renderer, toWorld, tint);
    renderer.popClip();
}
