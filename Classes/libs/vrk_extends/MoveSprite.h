#pragma once

#include "engine/core/Callback.h"
#include "engine/render/Sprite.h"

#include <optional>

class MoveSprite;

/// Hears a `MoveSprite` being dragged, and tells several apart by their tags.
class onTouchListener {
public:
    virtual void touchBegan(MoveSprite* /*sprite*/, int /*tag*/) {}
    virtual void touchMoved(MoveSprite* /*sprite*/, int /*tag*/) {}
    /// The sprite has just set off for home.
    virtual void touchEnded(MoveSprite* /*sprite*/, int /*tag*/) {}

protected:
    ~onTouchListener() = default;
};

/// A sprite that the player drags, and that glides home when it is let go.
class MoveSprite : public engine::Sprite {
public:
    MoveSprite() { setTouchEnabled(true); }

    /// Each of these gives null when the picture cannot be had.
    static MoveSprite* createWithSpriteFrameName(const std::string& name);
    static MoveSprite* create(const std::string& file, std::optional<engine::Rect> rect = std::nullopt);

    /// Makes the present position its home.
    void savePosition();
    /// Glides home and then calls `done`, which may be null. It does not enable the sprite.
    void bounceBack(std::function<void()> done = nullptr);
    /// Whether it is away from home.
    bool isInUse() const { return getPosition() != homePosition(); }

    /// A disabled sprite takes no new touch and stands still under the one it holds.
    void setEnable(bool on) { enabled = on; }
    /// Off also drops a drag in progress, which then has no end.
    void setTouchEnabled(bool on);
    /// The listener must outlive the sprite's time in the scene.
    void setTouchListener(onTouchListener* touchListener) { listener = touchListener; }

    /// Confines dragging to a rectangle of the parent.
    void setRect(engine::Rect rect) { moveRect = rect; }
    /// Whether it follows the finger.
    void setDoMoved(bool on) { doMoved = on; }
    /// Whether it goes home by itself when it is let go.
    void setDoEnded(bool on) { doEnded = on; }
    /// Hears it arrive when it has gone home by itself.
    void setBounceBackListener(std::function<void(MoveSprite*)> arrived) { bounceBackListener = std::move(arrived); }

protected:
    virtual bool onTouchBegan(const engine::Touch& touch);
    virtual void onTouchMoved(const engine::Touch& touch);
    virtual void onTouchEnded(const engine::Touch& touch);

private:
    engine::Vec2 homePosition() const;

    std::optional<engine::Rect> moveRect;
    engine::Vec2 savedPosition; // In the design box.
    bool enabled = true;
    bool doMoved = true;
    bool doEnded = true;
    onTouchListener* listener = nullptr;
    engine::Callback<void(MoveSprite*)> bounceBackListener;
};
