#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with one colour. The fill's alpha never reaches the children; the node's opacity fades both.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color fill = {0, 0, 0, 0}) : fill_(fill) {}

    /// As large as the window, until it is given another content size.
    static ColorLayer* create(Color fill) { return make<ColorLayer>(fill); }

protected:
    void draw(Renderer& renderer, const Transform& toWorld, Color tint) override;

private:
    Color fill_;
};

} // namespace engine
