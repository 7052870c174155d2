/*
 * Draws a picture as nine parts, so that the corners keep their size while the edges and the
 * middle stretch. `setFrame` keeps the middle in the picture's own space. `draw` cuts both axes at
 * the middle's edges, once for the picture and once for the node, and hands each pair of matching
 * rectangles to the renderer.
 */
#include "engine/render/NineSlice.h"

#include "engine/render/Renderer.h"

#include <array>

namespace engine {
namespace {

/// The edges of the three slices along one axis, in the picture and in the node.
struct Cuts {
    std::array<float, 4> picture;
    std::array<float, 4> node;

    Cuts(float low, float high, float pictureLength, float nodeLength) : picture{0, low, high, pictureLength}
    {
        // A node too small for both ends squeezes them.
        const float ends = low + pictureLength - high;
        // With ends of 10 and 10 points, a node 50 long is cut at 0, 10, 40 and 50. One 10 long
        // halves the ends and is cut at 0, 5, 5 and 10, so the middle shrinks to nothing instead
        // of turning inside out.
        const float squeeze = ends > nodeLength ? nodeLength / ends : 1;
        node = {0, low * squeeze, nodeLength - (pictureLength - high) * squeeze, nodeLength};
    }
};

} // namespace

NineSlice* NineSlice::create(const std::string& file, Rect middle)
{
    return createWithFrame(SpriteFrame::create(file), middle);
}

NineSlice* NineSlice::createWithFrame(SpriteFrame* frame, Rect middle)
{
    NineSlice* slices = createWith<NineSlice>(&NineSlice::setFrame, frame, middle);
    if (slices)
        slices->setContentSize(frame->getSize());
    return slices;
}

bool NineSlice::setFrame(SpriteFrame* frame, Rect middle)
{
    if (!frame)
        return false;
    frame_ = frame;
    texture_ = frame->getTexture();
    const Size size = frame->getSize();
    // The caller counts `y` from the top, and drawing counts it from the bottom: in a picture 30
    // high, a middle from 5 to 15 becomes 15 to 25.
    middle_ = middle.size.area() > 0 ? Rect{{middle.minX(), size.height - middle.maxY()}, middle.size}
                                     : Rect::around(size.center(), size / 3);
    return true;
}

void NineSlice::draw(Renderer& renderer, const Transform& toWorld, Color tint)
{
    if (!frame_)
        return;
    const Cuts across(middle_.minX(), middle_.maxX(), frame_->getSize().width, getContentSize().width);
    const Cuts up(middle_.minY(), middle_.maxY(), frame_->getSize().height, getContentSize().height);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto slice = [=](const auto& xs, const auto& ys) {
                return Rect::between({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
            };
            renderer.drawFramePart(*frame_.get(), slice(across.picture, up.picture), slice(across.node, up.node),
                                   toWorld, tint);
        }
    }
}

} // namespace engine
