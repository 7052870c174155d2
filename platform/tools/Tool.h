#pragma once

#include "engine/render/Sprite.h"
#include "tools/OperateLogic.h"
#include "tools/ToolTable.h"

/// One thing on the tool strip. The node stays in its place; it is the in-use image that goes with the finger.
class Tool : public engine::Node {
public:
    /// Makes the three images from cached frames.
    bool initTool(const std::string& defaultImage, const std::string& selectImage, const std::string& useImage);
    /// Takes on the rest of its table row.
    void configure(const ToolRow& row);

    /// Only an enabled tool takes touches. A tool looks dim until it is enabled for the first time.
    void setEnable(bool enabled);
    bool isEnabled() const { return enabled_; }
    /// Whether the in-use image follows the finger.
    void setMoveable(bool moveable) { moveable_ = moveable; }
    bool isMoveable() const { return moveable_; }
    /// Makes the logic hear of a press at once, instead of when the use begins.
    void setClickLogicDown(bool atPress) { clickLogicDown_ = atPress; }
    bool isClickLogicDown() const { return clickLogicDown_; }

    /// The working tip, as fractions of the in-use image.
    void setResponsePoint(engine::Vec2 fractions) { responsePoint_ = fractions; }
    engine::Vec2 getResponsePoint() const { return responsePoint_; }
    /// Where the working tip is now, in the world.
    engine::Vec2 getWorldResponsePoint() const;
    /// Where particles come from, as fractions of the in-use image.
    engine::Vec2 getActionPoint() const { return actionPoint_; }

    const std::string& getBoneName() const { return logicData.boneName; }
    /// False for a thing that only lies on the strip for other tools to use.
    bool getIsTool() const { return isTool_; }

    /// Gives all three images another frame. Their shadows take its shape.
    void setImages(const std::string& frame);
    /// Shows the selected image in the strip from now on, undimmed.
    void lightUp();
    /// The shadow beneath the tool on the strip, or null.
    engine::Node* getShadow() const;

    /// Shown in the strip.
    engine::Ref<engine::Sprite> defaultSprite;
    /// Shown in the strip while it is pressed.
    engine::Ref<engine::Sprite> selectSprite;
    /// Shown in the hand.
    engine::Ref<engine::Sprite> useSprite;
    ToolBean logicData;

private:
    friend class ToolManager;

    bool holds(engine::Vec2 world) const;
    void showOnly(const engine::Sprite* image);
    void undim();
    void press();
    void followFinger(engine::Node& hand, engine::Vec2 finger);
    void goHome();
    void showClick();

    engine::Ref<OperateLogic> logic_;
    ToolEffectNames effects_;
    engine::Vec2 dragPoint_;
    engine::Vec2 responsePoint_;
    engine::Vec2 actionPoint_;
    bool enabled_ = false;
    bool moveable_ = true;
    bool clickLogicDown_ = false;
    bool isTool_ = true;
};
