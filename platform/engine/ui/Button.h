#pragma once

#include "engine/ui/ImageView.h"

namespace engine {

/// A picture to press; listen with `onTouch`. While pressed it is drawn smaller and darker, though its scale stays.
/// Given a content size, it keeps that as its touch area and shows each picture in the middle, shrunk to fit.
class Button : public ImageView {
public:
    Button() { setTouchEnabled(true); }

    /// Null when the picture cannot be had, which is logged.
    static Button* create(const std::string& picture) { return createWith<Button>(&Button::setPicture, picture); }

protected:
    Size sizeToDraw(Size picture) const override;
    void drawSubtree(Renderer& renderer, const Transform& toWorld, Color tint) override;
};

} // namespace engine
