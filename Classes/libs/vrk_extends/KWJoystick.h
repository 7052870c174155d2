#pragma once

#include "engine/core/Callback.h"
#include "engine/render/Sprite.h"

namespace namespaceKW {

enum KWJoystickEnum {
    JOYSTICK_NONE,
    JOYSTICK_UP,
    JOYSTICK_DOWN,
    JOYSTICK_LEFT,
    JOYSTICK_RIGHT,
    JOYSTICK_LEFT_UP,
    JOYSTICK_LEFT_DOWN,
    JOYSTICK_RIGHT_UP,
    JOYSTICK_RIGHT_DOWN,
};

/// A stick on the screen: a round base, and a thumb that follows the finger within it.
class KWJoystick : public engine::Sprite {
public:
    /// Takes the thumb's new and previous offsets from the middle. A release reports no offsets and no direction.
    using PositionChangeHandler = std::function<void(engine::Vec2 offset, engine::Vec2 previous, KWJoystickEnum)>;

    /// Each of these gives null when a picture cannot be had.
    static KWJoystick* createWithFrameName(const std::string& baseFrame, const std::string& thumbFrame);
    static KWJoystick* createWithPath(const std::string& baseFile, const std::string& thumbFile);
    bool init(engine::SpriteFrame* base, engine::Sprite* knob);

    /// Starts to take touches.
    void setActive();
    /// Releases the thumb and takes no more touches.
    void setDisable();
    void setJoystickPositionChangeHandler(PositionChangeHandler handler) { positionChangeHandler = std::move(handler); }
    void setVisibleJoystick(bool visible) { setVisible(visible); }

    /// The thumb's offset from the middle.
    engine::Vec2 getVelocity() const { return thumb->getPosition() - getContentSize().center(); }
    /// The base's width less the thumb's, for callers that scale the offset. The thumb does not heed it.
    float getControlDiameter() const { return controlDiameter; }
    void setControlDiameter(float diameter) { controlDiameter = diameter; }

private:
    bool onTouchBegan(const engine::Touch& touch);
    void follow(const engine::Touch& touch);
    void release();

    engine::Sprite* thumb = nullptr;
    float controlDiameter = 0;
    KWJoystickEnum direction = JOYSTICK_NONE;
    engine::ListenerId touchListener = engine::ListenerId::None;
    engine::Callback<void(engine::Vec2, engine::Vec2, KWJoystickEnum)> positionChangeHandler;
};

} // namespace namespaceKW
