#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A window on content that the player drags and flings along one axis. The items are its own children, and
/// scrolling moves them. The content hangs from the view's top left corner and never leaves its bounds.
class ScrollView : public Widget {
public:
    enum class Direction { Horizontal, Vertical };

    ScrollView();

    static ScrollView* create() { return make<ScrollView>(); }

    void setDirection(Direction direction) { direction_ = direction; }
    /// The size of the content. Changing it keeps the items at their distance from its top and left edges.
    void setInnerSize(Size size);
    Size getInnerSize() const { return innerSize_; }
    /// Where the content lies in the view's coordinates.
    Rect getInnerBox() const;
    /// Moves the content, as far as its bounds allow.
    void moveContentBy(Vec2 offset);

protected:
    bool clipsChildren() const override { return true; }
    bool followTouch(TouchEvent event, const Touch& touch) override;
    void onExit() override;
    void update(float seconds) override;
    void drawSubtree(Renderer& renderer, const Transform& toWorld, Color tint) override;

private:
    Vec2 alongAxis(Vec2 fromWorld, Vec2 toWorld) const;
    void drag(const Touch& touch);

    Direction direction_ = Direction::Vertical;
    Size innerSize_;
    Vec2 scrolled_; // From the starting place: leftwards and upwards.
    Vec2 velocity_;
    Vec2 draggedThisStep_;
    bool dragging_ = false;
};

} // namespace engine
