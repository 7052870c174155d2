/*
 * Gives sprites their pictures and draws them. A file, a frame name or a texture is first turned
 * into a SpriteFrame, and setFrame takes it from there. A change of picture, size or mirroring
 * only marks the box as due; the next draw works it out, so several changes before it cost one
 * placeBox.
 */
#include "engine/render/Sprite.h"

#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine {

Sprite* Sprite::create(const std::string& file)
{
    return createWithFrame(SpriteFrame::create(file));
}

Sprite* Sprite::createWithFrame(const std::string& name)
{
    return createWithFrame(SpriteFrameCache::get().getFrame(name));
}

Sprite* Sprite::createWithFrame(SpriteFrame* frame)
{
    return createWith<Sprite>([frame](Sprite* sprite) { return sprite->setFrame(frame); });
}

Sprite* Sprite::createWithTexture(Texture* texture)
{
    return createWithFrame(SpriteFrame::create(texture));
}

bool Sprite::setTexture(const std::string& file)
{
    return setFrame(SpriteFrame::create(file));
}

bool Sprite::setTexture(Texture* texture)
{
    return setFrame(SpriteFrame::create(texture));
}

bool Sprite::setFrame(const std::string& name)
{
    return setFrame(SpriteFrameCache::get().getFrame(name));
}

bool Sprite::setFrame(SpriteFrame* frame)
{
    if (!frame)
        return false;
    frame_ = frame;
    // Unlike the frame's own reference, this one is not in the texture's frameCount_, so
    // TextureCache::freeUnused takes the texture to be in use and leaves its pixels.
    texture_ = frame->getTexture();
    boxDue_ = true;
    if (!fixedSize_)
        setContentSize(frame->getSize());
    return true;
}

void Sprite::setFixedSize(Size size)
{
    fixedSize_ = true;
    boxDue_ = true;
    setContentSize(size);
}

void Sprite::placeBox()
{
    boxDue_ = false;
    const Size contentSize = getContentSize();
    const Size size = fixedSize_ ? contentSize : frame_->getSize();
    // A negative size mirrors the box about its centre, and a trimmed part is carried along: in a
    // picture 100 wide, a part from 10 to 40 is drawn from 90 back to 60.
    const Size mirrored{flippedX_ ? -size.width : size.width, flippedY_ ? -size.height : size.height};
    const Rect box = Rect::around(contentSize.center(), mirrored);
    const Rect whole{{}, frame_->getSize()};
    // A frame trimmed of its clear edges covers only part of the box.
    box_ = frame_->getBox() == whole ? box : remap(frame_->getBox(), whole, box);
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld, Color tint)
{
    // placeBox reads the frame, so a sprite without one has to leave first.
    if (!frame_)
        return;
    if (boxDue_)
        placeBox();
    renderer.drawTexture(*texture_, frame_->getTextureBox(), box_, toWorld, tint, blend_);
}

void Sprite::drawSubtree(Renderer& renderer, const Transform& toWorld, Color tint)
{
    // Most sprites have no children, and theirs is the commonest node of all, so it draws without a second call.
    if (getChildren().empty())
        return draw(renderer, toWorld, tint);
    Node::drawSubtree(renderer, toWorld, tint);
}

Action animateFrames(const std::vector<std::string>& names, float secondsEach)
{
    std::vector<Action> steps;
    for (const std::string& name : names) {
        // The frame is looked up while the action is built, and held as long as the step lives. An
        // unknown name gives null, which setFrame refuses, so the previous picture stays for that
        // time.
        steps.push_back(tween(0, [frame = Ref(SpriteFrameCache::get().getFrame(name))](Node& node, float) {
            if (auto* sprite = dynamic_cast<Sprite*>(&node))
                sprite->setFrame(frame);
        }));
        steps.push_back(delay(secondsEach));
    }
    return sequence(std::move(steps));
}

} // namespace engine
