#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

namespace engine {

/// The stages of a press. It ends only if the finger lifts on the widget, and is cancelled otherwise.
enum class TouchEvent { Began, Moved, Ended, Cancelled };

/// A part of the interface, anchored at its centre. It takes no touch while it or a widget above it is disabled, while
/// it or any node above it is hidden, or where a scroll view cuts it off.
class Widget : public Node {
public:
    /// Hears the presses on this widget.
    Callback<void(Widget* sender, TouchEvent event)> onTouch;

    /// Disabling silences the widget and all widgets inside it, and leaves their look as it is.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    /// Whether the widget itself takes touches or lets them through. Its children answer either way.
    void setTouchEnabled(bool touchEnabled);
    bool isTouchEnabled() const { return listener_ != ListenerId::None; }

    /// Whether a touch at this world point would press the widget, if nothing above took it first.
    bool takesTouchAt(Vec2 world) const;
    /// Whether a finger is holding the widget down.
    bool isPressed() const { return pressed_; }

protected:
    Widget() { Node::setAnchor(anchor::kCenter); }

    void onExit() override;

    /// A press has ended on the widget; `onTouch` hears of it afterwards.
    virtual void onTapped() {}
    /// Whether what lies outside this widget's box is cut off.
    virtual bool clipsChildren() const { return false; }
    /// Sees the touches that this widget or one inside it has taken. True cancels the press of the one inside.
    virtual bool followTouch(TouchEvent /*event*/, const Touch& /*touch*/) { return false; }

private:
    bool beginPress(const Touch& touch);
    void movePress(const Touch& touch);
    void endPress(const Touch& touch, TouchEvent event);
    void release(TouchEvent event);
    bool shareTouch(TouchEvent event, const Touch& touch);

    ListenerId listener_ = ListenerId::None;
    bool enabled_ = true;
    bool held_ = false;    // A press is under way, wherever the finger has gone.
    bool pressed_ = false; // And the finger is on the widget.
};

} // namespace engine
