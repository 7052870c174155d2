#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture that fills its content size by stretching its middle, so that its corners keep their shape. It is
/// anchored at its centre and starts as large as the picture.
class NineSlice : public Node {
public:
    NineSlice() { Node::setAnchor(anchor::kCenter); }

    /// `middle` is the part that stretches, in points from the picture's top left; an empty one means the middle third.
    /// Null when the picture cannot be had, which is logged.
    static NineSlice* create(const std::string& file, Rect middle = {});
    static NineSlice* createWithFrame(SpriteFrame* frame, Rect middle = {});

    /// Changes the picture and keeps the content size. False for a null frame.
    bool setFrame(SpriteFrame* frame, Rect middle = {});

protected:
    void draw(Renderer& renderer, const Transform& toWorld, Color tint) override;

private:
    Ref<SpriteFrame> frame_;
    Ref<Texture> texture_; // Marks the pixels as in use.
    Rect middle_;
};

} // namespace engine
