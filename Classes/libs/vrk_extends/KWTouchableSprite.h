#pragma once

#include "engine/render/Sprite.h"

namespace namespaceKW {

/// A sprite that can be given a swallowing touch listener.
class KWTouchableSprite : public engine::Sprite {
public:
    /// A sprite without a picture.
    static KWTouchableSprite* create();
    /// Each of these gives null when the picture cannot be had.
    static KWTouchableSprite* create(const std::string& file);
    static KWTouchableSprite* createWithSpriteFrame(engine::SpriteFrame* frame);
    static KWTouchableSprite* createWithSpriteFrameName(const std::string& name);

    /// Adds a listener. The sprite tests nothing itself: `began` decides whether the touch is on it.
    void setTouchEnable(engine::TouchListener listener);
    /// Removes all the sprite's listeners, if `setTouchEnable` has given it one.
    void setTouchDisable();

private:
    engine::ListenerId touchListener = engine::ListenerId::None;
};

} // namespace namespaceKW
