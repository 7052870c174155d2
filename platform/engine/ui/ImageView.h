#pragma once

#include "engine/ui/Widget.h"

#include <optional>

namespace engine {

class SpriteFrame;
class Texture;

/// A widget that shows one picture. It is as large as the picture until it is given a content size, which every
/// picture then fills.
class ImageView : public Widget {
public:
    /// The widths of a picture's borders, in points.
    struct Borders {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    static ImageView* create() { return make<ImageView>(); }

    /// Shows the cached frame of that name or, failing that, the file. A failure is logged and changes nothing.
    bool setPicture(const std::string& picture);
    /// Shows the whole of a texture that the game has made, which has no name.
    void showTexture(Texture* texture);
    /// Shows no picture, at the same size.
    void clearPicture();
    /// The frame or file that is shown; empty for none.
    const std::string& getPictureName() const { return pictureName_; }
    /// From now on only the middle of the picture stretches, and these borders keep their size.
    void setSlices(Borders borders);
    void setContentSize(Size size) override;

protected:
    /// How large to draw a picture that is not sliced.
    virtual Size sizeToDraw(Size /*picture*/) const { return getContentSize(); }
    void draw(Renderer& renderer, const Transform& toWorld, Color tint) override;

private:
    void arrange();

    std::string pictureName_;
    Ref<SpriteFrame> frame_;
    Ref<Node> look_; // No child, so that the children are the game's alone.
    std::optional<Borders> slices_;
    bool fixedSize_ = false;
};

} // namespace engine
