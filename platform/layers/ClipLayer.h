#pragma once

#include "engine/scene/Layer.h"

/// A clear layer that shows its children only inside a window, which can move while they stay. The window is given in
/// world points.
class ClipLayer : public engine::Layer {
public:
    explicit ClipLayer(const engine::Rect& window) : window_(window) {}

    static ClipLayer* create(engine::Size size, engine::Vec2 origin);

    const engine::Rect& getCut() const { return window_; }
    /// Places the window so that its point `anchor`, as fractions of its size, lies at `position`.
    void setCutOriginByAnchor(engine::Vec2 position, engine::Vec2 anchor);
    void setCutMove(engine::Vec2 delta) { window_.origin += delta; }

protected:
    void drawSubtree(engine::Renderer& renderer, const engine::Transform& toWorld, engine::Color tint) override;

private:
    engine::Rect window_;
};
