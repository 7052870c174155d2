/*
 * Plays the make-up level by swiping through a strip of tools, choosing a colour or an item, and
 * scribbling with the tools that need it. makeUp sets the order and counts its swipes from the
 * first page, so it has to start there. Painting runs from a tool at rest through scribbleWith,
 * which leaves the finger down, to paintWith, which marks the stage while the tool is still held
 * and then lets go.
 */
#include "moves/Level5Moves.h"

#include "engine/scene/View.h"
#include "tools/ToolPageControl.h"

using namespace engine;

namespace {

constexpr float kDotsY = 45;
constexpr float kSwipe = 200;
constexpr float kSettleSeconds = 0.35f;
/// A child's lines lie about a fingertip apart.
constexpr float kLineGap = 34;
constexpr int kFramesPerLine = 6;
constexpr int kLipsticksPerPage = 4;
constexpr int kFirstLipstickRow = 5;

void paintWith(Harness& game, const KWTool& tool, const std::string& stage)
{
    scribbleWith(game, tool);
    game.stage(stage);
    game.release();
}

void chooseAndPaint(Harness& game, const std::string& tool, int colour)
{
    chooseItem(game, colour);
    game.wait(0.5f);
    paintWith(game, waitForTool(game, tool), "level5-" + tool);
}

void putOn(Harness& game, const std::string& tool, int item)
{
    tapTool(game, tool);
    chooseItem(game, item);
    game.wait(0.6f);
    game.stage("level5-" + tool);
}

} // namespace

void swipeStrip(Harness& game, int pages)
{
    const Vec2 start{View::get().getSize().width / 2, kDotsY};
    for (int page = 0; page < std::abs(pages); ++page) {
        // Going onwards drags to the left. With -2 pages the loop runs twice and drags to the
        // right.
        game.drag(start, start + Vec2{pages > 0 ? -kSwipe : kSwipe, 0}, 6);
        game.wait(kSettleSeconds);
    }
}

KWTool& lipstick(Harness& game, int number)
{
    // Number 1 is the tool at index 5 and number 4 the one at index 8. A number past the last tool
    // makes at() throw.
    return static_cast<KWTool&>(*game.waitFor<ToolPageControl>().tools.at(kFirstLipstickRow + number - 1).get());
}

void scribbleWith(Harness& game, const KWTool& tool, float share)
{
    // The tool must have a target by now, as the first one is read unchecked. The area is drawn in
    // by half a line gap, and a share below 1 cuts it off on the right.
    Rect area = tool.getTargetRects().begin()->second.grown(-kLineGap / 2);
    area.size.width *= share;
    game.press(tool.getWorldCenter());
    game.slideFinger(game.finger() + Vec2{0, 24}, 2);
    // How far the finger is from the tool's tip, taken once the tool has been lifted. Adding it to
    // a point gives the place for the finger that puts the tip on that point.
    const Vec2 grip = game.finger() - tool.getWorldResponsePoint();

    game.slideFinger(area.origin + grip);
    // A pass goes right along y and slants back left to the next line. Over a height of 68 the
    // passes start at 0, 34 and 68; the half gap in the limit keeps the one on the far edge.
    for (float y = area.minY(); y < area.maxY() + kLineGap / 2; y += kLineGap) {
        game.slideFinger(Vec2{area.maxX(), y} + grip, kFramesPerLine);
        game.slideFinger(Vec2{area.minX(), y + kLineGap} + grip, kFramesPerLine);
    }
    game.slideFinger(area.at({1, 0.5f}) + grip, kFramesPerLine);
}

void makeUp(Harness& game, const Look& look)
{
    putOn(game, "contactlen", look.lens);

    swipeStrip(game, 1);
    tapTool(game, "eyeliner");
    chooseAndPaint(game, "eyeliner", look.eyeliner);

    swipeStrip(game, 1);
    game.tap("palette");
    chooseAndPaint(game, "shadowbrush", look.eyeshadow);

    swipeStrip(game, 1);
    putOn(game, "lasher", look.lashes);

    swipeStrip(game, 1);
    tapTool(game, "blushbrush");
    chooseAndPaint(game, "blushbrush", look.blush);

    // The lipsticks begin one page on, four to a page: numbers 1 to 4 take one swipe, number 5
    // takes 1 + 4 / 4 = 2.
    swipeStrip(game, 1 + (look.lipstick - 1) / kLipsticksPerPage);
    paintWith(game, lipstick(game, look.lipstick), "level5-lipstick");
}

void playLevel5(Harness& game)
{
    passGuide(game, "level5-guide");
    game.stage("level5-start");
    makeUp(game);
    game.wait(1.5f);
    game.stage("level5-made-up");
    game.tap("btn_done");
    watchLevelEnd(game, "level5");
}
