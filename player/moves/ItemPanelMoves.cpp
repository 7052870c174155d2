/*
 * Picks an item from the sliding panel, dragging the list once if the item is out of reach.
 */
#include "moves/ItemPanelMoves.h"

#include "engine/scene/View.h"

using namespace engine;

namespace {

/// Enough for a list to take the finger as a drag and not a tap.
constexpr float kShortestDrag = 30;
constexpr int kFramesToSettle = 20;

} // namespace

bool isItemPanelIn(Harness& game)
{
    const Node* list = game.shown("ScrollView");
    // One unit of slack at the window's right edge, and no action still running on the list's
    // parent.
    return list && list->getWorldBox().maxX() <= View::get().getSize().width + 1 && !list->getParent()->hasActions();
}

void chooseItem(Harness& game, int number)
{
    game.waitUntil("the item panel", [&] { return isItemPanelIn(game); });
    const Rect view = game.waitFor("ScrollView").getWorldBox();
    const Node& item = game.waitFor("items_" + std::to_string(number));
    if (!view.grown(-kShortestDrag).contains(item.getWorldCenter())) {
        // For an item below the middle the finger slides from 5% of the height up to 95%, which
        // carries the list upwards.
        const Vec2 start = view.at({0.5f, item.getWorldCenter().y < view.midY() ? 0.05f : 0.95f});
        game.press(start);
        game.slideFinger(view.at({0.5f, start.y < view.midY() ? 0.95f : 0.05f}));
        game.step(kFramesToSettle);
        game.release();
    }
    game.tap(item);
}
