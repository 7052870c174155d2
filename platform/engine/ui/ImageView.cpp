/*
 * Turns a frame, a size and optional borders into look_, the node that gets drawn. Setting a
 * picture, a texture, the slices or the size stores that part and calls arrange, which builds
 * look_ afresh. Until there is a frame the parts are merely kept, so they may be set in any order.
 */
#include "engine/ui/ImageView.h"

#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine {

bool ImageView::setPicture(const std::string& picture)
{
    const auto& cache = SpriteFrameCache::get();
    SpriteFrame* frame = cache.has(picture) ? cache.getFrame(picture) : SpriteFrame::create(picture);
    if (!frame)
        return false;
    frame_ = frame;
    pictureName_ = picture;
    arrange();
    return true;
}

void ImageView::showTexture(Texture* texture)
{
    frame_ = SpriteFrame::create(texture);
    pictureName_.clear();
    arrange();
}

void ImageView::clearPicture()
{
    frame_ = nullptr;
    pictureName_.clear();
    look_ = nullptr;
}

void ImageView::setSlices(Borders borders)
{
    slices_ = borders;
    arrange();
}

void ImageView::setContentSize(Size size)
{
    Widget::setContentSize(size);
    fixedSize_ = true;
    arrange();
}

void ImageView::arrange()
{
    if (!frame_)
        return;
    const Size natural = frame_->getSize();
    // The base version is called because the override would set fixedSize_ and call arrange again.
    if (!fixedSize_)
        Widget::setContentSize(natural);

    if (slices_) {
        // The corner of the part that stretches: borders of 10 in a 100 by 60 picture leave (10,
        // 10) to (90, 50).
        const Vec2 farCorner{natural.width - slices_->right, natural.height - slices_->bottom};
        look_ = NineSlice::createWithFrame(frame_.get(), Rect::between({slices_->left, slices_->top}, farCorner));
        look_->setContentSize(getContentSize());
    } else {
        Sprite* sprite = Sprite::createWithFrame(frame_.get());
        sprite->setFixedSize(sizeToDraw(natural));
        look_ = sprite;
    }
    look_->setPosition(getContentSize().center());
}

void ImageView::draw(Renderer& renderer, const Transform& toWorld, Color tint)
{
    // As look_ is no child, it has to be visited by hand.
    if (look_)
        look_->visit(renderer, toWorld, tint);
}

} // namespace engine
