/*
 * Shows a render texture through a child sprite and paints strokes into it, with their world
 * points first converted by toCanvas, which a subclass can replace.
 */
#include "paint/ScribbleNode.h"

#include "engine/armature/Bone.h"
#include "engine/render/Sprite.h"

using namespace engine;

bool ScribbleNode::init(Size size)
{
    canvas_ = RenderTexture::create({std::floor(size.width), std::floor(size.height)}, kPictureDensity);
    if (!canvas_)
        return false;
    setContentSize(canvas_->getSize());
    setAnchor(anchor::kCenter);

    Sprite* picture = Sprite::createWithTexture(canvas_);
    picture->setPosition(getContentSize().center());
    addChild(picture);
    return true;
}

bool ScribbleTouchNode::init(Size size)
{
    listener_ = addTouchListener({
        .began = [this](const Touch& touch) { return isShown() && containsWorldPoint(touch.location); },
        .moved = [this](const Touch& touch) { paint(touch.previous, touch.location); },
    });
    return ScribbleNode::init(size);
}

void ScribbleArmatureNode::setBone(Bone& bone)
{
    bone.replaceDisplay(0, this);
    bone.showDisplay(0);
    // Taken once the node hangs on the bone, so that the bone's place is included. The stored
    // inverse does not follow later movement.
    worldToCanvas_ = getTransformToWorld().inverse();
}
