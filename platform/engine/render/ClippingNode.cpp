#include "engine/render/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil)
{
    ClippingNode* node = make<ClippingNode>();
    node->setStencil(stencil);
    return node;
}

void ClippingNode::drawSubtree(Renderer& renderer, const Transform& toWorld, Color tint)
{
    const auto drawChildren = [&] { Node::drawSubtree(renderer, toWorld, tint); };
    if (stencil_) // By reference, or the function wrapper would allocate in every frame.
        renderer.drawThroughStencil(*stencil_.get(), toWorld, alphaThreshold_, inverted_, std::cref(drawChildren));
    else
        drawChildren();
}

} // namespace engine
