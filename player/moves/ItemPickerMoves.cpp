/*
 * Picks an item from a row that may need scrolling, with strokes that add up to the item's
 * distance from the middle.
 */
#include "moves/ItemPickerMoves.h"

#include "moves/LevelMoves.h"

using namespace engine;

void pickItem(Harness& game, const std::string& tool, int number, const std::string& stage)
{
    tapTool(game, tool);
    const Node& row = game.waitFor("ScrollView");
    const Node& item = game.waitFor("items_" + std::to_string(number));
    game.stage(stage);

    // Measured once, before the row moves. An item 400 to the right gets four strokes of 100 to
    // the left.
    const Vec2 beyondMiddle = item.getWorldCenter() - row.getWorldCenter();
    if (!row.containsWorldPoint(item.getWorldCenter())) {
        constexpr int kStrokes = 4;
        for (int stroke = 0; stroke < kStrokes; ++stroke) {
            game.press(row.getWorldCenter());
            game.slideFinger(row.getWorldCenter() - beyondMiddle * (1.f / kStrokes));
            game.wait(0.3f); // A finger that rests before it lifts does not fling the row.
            game.release();
        }
    }
    game.tap(item);
}
