/*
 * Turns touches into presses. Enabling touch registers callbacks that lead to beginPress,
 * movePress and endPress, and each of these lets the surrounding widgets follow an accepted touch
 * through shareTouch. A press is finished by release, which does nothing once held_ is false, so
 * it is reported as over at most once.
 */
#include "engine/ui/Widget.h"

namespace engine {

void Widget::setTouchEnabled(bool touchEnabled)
{
    // Without this check a second enabling would overwrite listener_ and lose the id needed to
    // remove the first listener.
    if (touchEnabled == isTouchEnabled())
        return;
    if (!touchEnabled) {
        removeListener(std::exchange(listener_, ListenerId::None));
        held_ = pressed_ = false;
        return;
    }
    listener_ = addTouchListener({
        .began = [this](const Touch& touch) { return beginPress(touch); },
        .moved = [this](const Touch& touch) { movePress(touch); },
        .ended = [this](const Touch& touch) { endPress(touch, TouchEvent::Ended); },
        .cancelled = [this](const Touch& touch) { endPress(touch, TouchEvent::Cancelled); },
    });
}

bool Widget::takesTouchAt(Vec2 world) const
{
    if (!isTouchEnabled() || !isShown() || !containsWorldPoint(world))
        return false;
    // The walk starts at the widget itself, so its own enabled_ counts as well.
    for (const Node* node = this; node; node = node->getParent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (widget && (!widget->enabled_ || (widget->clipsChildren() && !widget->containsWorldPoint(world))))
            return false;
    }
    return true;
}

void Widget::onExit()
{
    // Outside the scene the end of the touch is never heard.
    held_ = pressed_ = false;
}

bool Widget::beginPress(const Touch& touch)
{
    if (!takesTouchAt(touch.location))
        return false;
    held_ = pressed_ = true;
    shareTouch(TouchEvent::Began, touch);
    onTouch(this, TouchEvent::Began);
    return true;
}

void Widget::movePress(const Touch& touch)
{
    // A takeover clears held_, so later moves no longer reach onTouch, though the widgets around
    // still follow them.
    if (shareTouch(TouchEvent::Moved, touch))
        release(TouchEvent::Cancelled);
    if (!held_)
        return;
    // Sliding off clears pressed_ but not held_, so sliding back presses the widget again.
    pressed_ = takesTouchAt(touch.location);
    onTouch(this, TouchEvent::Moved);
}

void Widget::endPress(const Touch& touch, TouchEvent event)
{
    shareTouch(event, touch);
    release(takesTouchAt(touch.location) ? event : TouchEvent::Cancelled);
}

void Widget::release(TouchEvent event)
{
    if (!held_)
        return;
    // Cleared before the callbacks, so a handler that asks isPressed gets false.
    held_ = pressed_ = false;
    if (event == TouchEvent::Ended)
        onTapped();
    onTouch(this, event);
}

/// Shows the touch to this widget and those around it; true when one of the latter takes it over.
bool Widget::shareTouch(TouchEvent event, const Touch& touch)
{
    followTouch(event, touch);
    bool takenOver = false;
    // The walk goes on after a takeover, so widgets further up see the touch too.
    for (Node* node = getParent(); node; node = node->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(node))
            takenOver |= widget->followTouch(event, touch);
    }
    return takenOver;
}

} // namespace engine
