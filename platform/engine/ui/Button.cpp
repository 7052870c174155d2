/*
 * Fits the picture into the button's area and makes the pressed look by changing just the
 * transform and tint handed down.
 */
#include "engine/ui/Button.h"

namespace engine {

namespace {
constexpr float kPressedScale = 0.9f;
constexpr Color kPressedTint{225, 225, 235};
} // namespace

Size Button::sizeToDraw(Size picture) const
{
    const Size room = getContentSize();
    // The 1 prevents enlargement: 200 by 100 in a room of 100 by 100 becomes 100 by 50.
    return picture * std::min({1.0f, room.width / picture.width, room.height / picture.height});
}

void Button::drawSubtree(Renderer& renderer, const Transform& toWorld, Color tint)
{
    if (!isPressed())
        return ImageView::drawSubtree(renderer, toWorld, tint);
    // The offset keeps the middle in place: a width of 100 then spans 5 to 95.
    const Transform shrink{{kPressedScale, 0}, {0, kPressedScale}, getContentSize().center() * (1 - kPressedScale)};
    ImageView::drawSubtree(renderer, toWorld * shrink, tint * kPressedTint);
}

} // namespace engine
