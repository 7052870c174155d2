/*
 * Keeps one tool as a node with three images and switches between them as it is handled. A press
 * shows the selected image in the strip; following the finger moves the in-use image under a
 * separate hand node, and going home brings it back. The parent of the in-use image is the record
 * of whether it is out, and both of those steps test it, so other code must not reparent that
 * image.
 */
#include "tools/Tool.h"

#include "tools/ToolEffects.h"

using namespace engine;

namespace {

constexpr Color kDimColor{205, 200, 220};
constexpr int kDimOpacity = 130;
constexpr int kPressedZ = 1;

} // namespace

bool Tool::initTool(const std::string& defaultImage, const std::string& selectImage, const std::string& useImage)
{
    defaultSprite = Sprite::createWithFrame(defaultImage);
    selectSprite = Sprite::createWithFrame(selectImage);
    useSprite = Sprite::createWithFrame(useImage);
    if (!defaultSprite || !selectSprite || !useSprite)
        return false;

    setContentSize(defaultSprite->getContentSize());
    for (Sprite* image : {defaultSprite, selectSprite, useSprite}) {
        image->setPosition(getContentSize().center());
        addChild(image);
    }
    showOnly(defaultSprite);
    setColor(kDimColor);
    setOpacity(kDimOpacity);
    return true;
}

void Tool::configure(const ToolRow& row)
{
    setName(row.name);
    setAnchor(row.anchor);
    dragPoint_ = row.dragPoint;
    responsePoint_ = row.responsePoint;
    actionPoint_ = row.actionPoint;
    isTool_ = row.isTool;
    logicData = row.bean;
    effects_ = row.effects;
    if (effects_.atRest == "shadow") {
        // One shadow under the tool on the strip, pressed or not, and one that goes with it in the hand.
        castShadow(*this, {defaultSprite, selectSprite}, false);
        castShadow(*useSprite, {useSprite}, true);
    } else {
        startToolEffect(effects_.atRest, *defaultSprite);
    }
}

void Tool::setEnable(bool enabled)
{
    enabled_ = enabled;
    // Disabling leaves the colours alone, so a tool that was lit once does not go dim again.
    if (enabled)
        undim();
}

// Measured through the in-use image, so the answer holds both in the strip, where that image is
// hidden, and in the hand.
Vec2 Tool::getWorldResponsePoint() const
{
    return useSprite->toWorld(useSprite->getContentSize().at(responsePoint_));
}

void Tool::setImages(const std::string& frame)
{
    for (Sprite* image : {defaultSprite, selectSprite, useSprite})
        image->setFrame(frame);
}

void Tool::lightUp()
{
    defaultSprite->setFrame(selectSprite->getFrame());
    undim();
}

Node* Tool::getShadow() const
{
    return getChildByTag(kToolShadowTag);
}

bool Tool::holds(Vec2 world) const
{
    return defaultSprite->containsWorldPoint(world);
}

void Tool::showOnly(const Sprite* image)
{
    for (Sprite* each : {defaultSprite, selectSprite, useSprite})
        each->setVisible(each == image);
}

void Tool::undim()
{
    setColor(kWhite);
    setOpacity(kOpaque);
}

void Tool::press()
{
    setZOrder(kPressedZ);
    showOnly(selectSprite);
}

void Tool::followFinger(Node& hand, Vec2 finger)
{
    // True on the first call of a use; later calls just move the image. The reference in
    // `useSprite` keeps the image alive while it has no parent.
    if (useSprite->getParent() != &hand) {
        useSprite->removeFromParent();
        hand.addChild(useSprite);
        showOnly(useSprite);
        // The drag point becomes the anchor, so that spot of the image lies under the finger.
        useSprite->setAnchor(dragPoint_);
        startToolEffect(effects_.inUse.empty() ? effects_.beforeUse : effects_.inUse, *useSprite);
    }
    useSprite->setPosition(hand.toLocal(finger));
}

void Tool::goHome()
{
    setZOrder(0);
    showOnly(defaultSprite);
    // After a plain click the image has not left the tool, so the after-use effect is skipped.
    if (useSprite->getParent() == this)
        return;

    useSprite->removeFromParent();
    addChild(useSprite);
    useSprite->setAnchor(anchor::kCenter);
    useSprite->setPosition(getContentSize().center());
    // Stops an endless effect such as "sway" and puts scale and rotation back, so the image is
    // upright at the next use.
    startToolEffect("none", *useSprite);
    startToolEffect(effects_.afterUse, *defaultSprite);
}

void Tool::showClick()
{
    startToolEffect(effects_.onClick, *defaultSprite);
}
