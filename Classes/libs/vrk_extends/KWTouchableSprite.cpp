/*
 * Makes sprites from a file, a frame or a cached frame's name, all by way of
 * `createWithSpriteFrame`, and remembers the id of the listener added last.
 */
#include "libs/vrk_extends/KWTouchableSprite.h"

#include "engine/render/SpriteFrameCache.h"

using namespace engine;

namespace namespaceKW {

KWTouchableSprite* KWTouchableSprite::create()
{
    return make<KWTouchableSprite>();
}

KWTouchableSprite* KWTouchableSprite::create(const std::string& file)
{
    return createWithSpriteFrame(SpriteFrame::create(file));
}

KWTouchableSprite* KWTouchableSprite::createWithSpriteFrame(SpriteFrame* frame)
{
    KWTouchableSprite* sprite = create();
    return sprite->setFrame(frame) ? sprite : nullptr;
}

KWTouchableSprite* KWTouchableSprite::createWithSpriteFrameName(const std::string& name)
{
    return createWithSpriteFrame(SpriteFrameCache::get().getFrame(name));
}

void KWTouchableSprite::setTouchEnable(TouchListener listener)
{
    touchListener = addTouchListener(std::move(listener));
}

void KWTouchableSprite::setTouchDisable()
{
    // Clearing the id makes a second call do nothing. Removing all listeners also catches those
    // from earlier `setTouchEnable` calls, whose ids were overwritten.
    if (std::exchange(touchListener, ListenerId::None) != ListenerId::None)
        removeAllListeners();
}

} // namespace namespaceKW
