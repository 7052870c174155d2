#pragma once

#include "engine/render/Sprite.h"

/// The climber. It sits on one side of the trunk and faces it; its position is between its feet.
class Squirrel : public engine::Sprite {
public:
    /// Takes the foot of the trunk. Null when the game's sheet is not loaded.
    static Squirrel* create(engine::Vec2 trunkFoot, bool left) { return engine::create<Squirrel>(trunkFoot, left); }
    bool init(engine::Vec2 trunkFoot, bool left);

    /// The side that it sits on, or is jumping to.
    bool isLeft() const { return onLeft; }
    /// Leaps to the other side of the trunk.
    void jumpAcross(float seconds, std::function<void()> landed);
    /// Turns to the trunk and munches.
    void eat();
    /// Tumbles out of the window.
    void fall(std::function<void()> gone);

private:
    engine::Vec2 seat() const;
    void idle();

    engine::Vec2 foot;
    bool onLeft = false;
};
