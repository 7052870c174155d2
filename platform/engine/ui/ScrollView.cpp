#include "engine/ui/ScrollView.h"

#include "engine/render/Renderer.h"

namespace engine {

namespace {

/// How far a finger may slip, in points, and still be tapping. Small hands slip a lot.
constexpr float kDragThreshold = 16;
/// The weight of the latest step in the measured speed of the finger.
constexpr float kSpeedSmoothing = 0.4f;
/// The share of its speed that flung content keeps from step to step.
constexpr float kGlide = 0.93f;
/// Points a second.
constexpr float kRestingSpeed = 10;

} // namespace

ScrollView::ScrollView()
{
    setTouchEnabled(true);
    setUpdating(true);
}

void ScrollView::setInnerSize(Size size)
{
    innerSize_ = size;
    moveContentBy({});
}

Rect ScrollView::getInnerBox() const
{
    return {scrolled_ + Vec2{0, getContentSize().height - innerSize_.height}, innerSize_};
}

void ScrollView::moveContentBy(Vec2 offset)
{
    const Size view = getContentSize();
    const Vec2 wanted = scrolled_ + offset;
    const Vec2 allowed{std::clamp(wanted.x, std::min(0.0f, view.width - innerSize_.width), 0.0f),
                       std::clamp(wanted.y, 0.0f, std::max(0.0f, innerSize_.height - view.height))};
    const Vec2 shift = allowed - scrolled_;
    scrolled_ = allowed;
    for (Node* item : getChildren())
        item->setPosition(item->getPosition() + shift);
}

bool ScrollView::followTouch(TouchEvent event, const Touch& touch)
{
    if (event == TouchEvent::Moved) {
        drag(touch);
        return dragging_;
    }
    if (event != TouchEvent::Ended)
        velocity_ = {};
    dragging_ = false;
    draggedThisStep_ = {};
    return false;
}

void ScrollView::drag(const Touch& touch)
{
    if (!dragging_ && alongAxis(touch.start, touch.location).length() < kDragThreshold)
        return;
    // The first move makes up for the slack, so that the content stays under the finger.
    moveContentBy(alongAxis(std::exchange(dragging_, true) ? touch.previous : touch.start, touch.location));
    draggedThisStep_ += alongAxis(touch.previous, touch.location);
}

Vec2 ScrollView::alongAxis(Vec2 fromWorld, Vec2 toWorld) const
{
    const Vec2 offset = toLocal(toWorld) - toLocal(fromWorld);
    return direction_ == Direction::Horizontal ? Vec2{offset.x, 0} : Vec2{0, offset.y};
}

void ScrollView::onExit()
{
    Widget::onExit();
    dragging_ = false;
    velocity_ = {};
}

void ScrollView::update(float seconds)
{
    if (dragging_) {
        velocity_ = lerp(velocity_, std::exchange(draggedThisStep_, {}) / seconds, kSpeedSmoothing);
    } else if (velocity_.length() > kRestingSpeed) {
        moveContentBy(velocity_ * seconds);
        velocity_ = velocity_ * kGlide;
    }
}

void ScrollView::drawSubtree(Renderer& renderer, const Transform& toWorld, Color tint)
{
    renderer.pushClip(toWorld.boundsOf(getContentBox()));
    Widget::drawSubtree(renderer, toWorld, tint);
    renderer.popClip();
}

} // namespace engine
