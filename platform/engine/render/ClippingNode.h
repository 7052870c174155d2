#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where its stencil is opaque. Clipping nodes may be nested.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr);

    /// The stencil is placed in this node's coordinates, but is no child: it is not shown and runs no actions.
    void setStencil(Node* stencil) { stencil_ = stencil; }
    Node* getStencil() const { return stencil_; }
    /// The alpha, from 0 to 1, above which the stencil counts as opaque.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    /// Shows the children outside the stencil instead.
    void setInverted(bool inverted) { inverted_ = inverted; }

protected:
    void drawSubtree(Renderer& renderer, const Transform& toWorld, Color tint) override;

private:
    Ref<Node> stencil_;
    float alphaThreshold_ = 0.5f;
    bool inverted_ = false;
};

} // namespace engine
