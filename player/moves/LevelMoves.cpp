/*
 * Holds the moves that the levels are built from: getting past guides, handling tools and closing
 * steps. A tool goes from waitForTool, which finds it at rest, through pickUpTool, which leaves
 * the finger down, to a move that brings its tip to a target; the caller then lets go. The step
 * may take the tool out of the hand at any moment, so the moves in between keep asking whether it
 * is still held.
 */
#include "moves/LevelMoves.h"

#include "FrontEnd/MapScene.h"
#include "LevelFramework/CustomLevelLayer.h"
#include "LevelFramework/FinishLayer.h"
#include "LevelFramework/GuideLayer.h"
#include "libs/vrk_extends/KWFireworks.h"

using namespace engine;

namespace {

constexpr Vec2 kLift{0, 24};
/// Points a frame: an unhurried drag.
constexpr float kDragSpeed = 24;

bool isInHand(const KWTool& tool)
{
    // A held tool's sprite hangs from another node than the tool itself; once it is back under the
    // tool, the tool is out of the hand.
    return tool.useSprite->getParent() != &tool;
}

} // namespace

void passGuide(Harness& game, const std::string& stage)
{
    auto& guide = game.waitFor<GuideLayer>();
    game.stage(stage);
    if (game.letsGuidesPlayOut())
        game.waitForNo<GuideLayer>();
    else
        game.tap(*guide.findUIChildByName("btn_skip"));
}

KWTool& waitForTool(Harness& game, const std::string& name)
{
    Vec2 before;
    game.waitUntil("the turn of the tool " + name, [&] {
        // Looked up anew at every check, so a tool that appears late is found as well.
        const KWTool* tool = game.shown<KWTool>(name);
        if (!tool || !tool->isEnabled())
            return false;
        const Vec2 place = tool->getParent()->toWorld(tool->getPosition());
        // The exchange stores this check's place and yields the last one, so the tool counts as
        // resting only when two checks in a row find it in the same spot.
        return std::exchange(before, place) == place && View::get().getBounds().contains(tool->getWorldCenter());
    });
    return *game.shown<KWTool>(name);
}

void tapTool(Harness& game, const std::string& name)
{
    game.tap(waitForTool(game, name));
}

KWTool& pickUpTool(Harness& game, const std::string& name)
{
    KWTool& tool = waitForTool(game, name);
    game.press(tool.getWorldCenter());
    game.slideFinger(game.finger() + kLift, 2);
    return tool;
}

void bringTipTo(Harness& game, const KWTool& tool, Vec2 point)
{
    // Moves at most 24 points a frame and measures the gap afresh each time. If the tip follows
    // the finger, a gap of 60 is closed in moves of 24, 24 and 12, the last landing exactly on the
    // point.
    for (bool arrived = false; !arrived && isInHand(tool);) {
        const Vec2 gap = point - tool.getWorldResponsePoint();
        arrived = gap.length() <= kDragSpeed;
        const Vec2 finger = game.finger() + (arrived ? gap : gap * (kDragSpeed / gap.length()));
        // A tip far from the finger can ask for a place outside the window, where no finger could
        // go, so this fails with the tool's name.
        if (!View::get().getBounds().contains(finger))
            throw std::runtime_error("the finger leaves the window before " + tool.getName() + " reaches its target");
        game.moveFinger(finger);
    }
}

void bringToTarget(Harness& game, const KWTool& tool)
{
    game.waitUntil("a target for " + tool.getName(), [&] { return tool.getBoneRectCount() > 0 || !isInHand(tool); });
    // The wait also ends when the tool has left the hand, and then there may be no target to read.
    if (isInHand(tool))
        bringTipTo(game, tool, tool.getTargetRects().begin()->second.center());
}

void useTool(Harness& game, const std::string& name, const std::string& stage)
{
    const KWTool& tool = pickUpTool(game, name);
    if (!stage.empty())
        game.stage(stage);
    bringToTarget(game, tool);
    game.release();
}

void rubWithTool(Harness& game, const std::string& name, const std::string& stage)
{
    const KWTool& tool = pickUpTool(game, name);
    // Counted before the journey, because the tool may start to treat its target on arrival.
    // Starting from 3 targets, the rubbing ends as soon as 2 are left.
    const auto targets = tool.getBoneRectCount();
    bringToTarget(game, tool);
    if (!stage.empty())
        game.stage(stage);
    game.rubUntil(name + " to treat its target", [&] { return tool.getBoneRectCount() < targets; });
    game.release();
}

void acceptFinish(Harness& game, const std::string& stage)
{
    auto& popup = game.waitFor<FinishLayer>();
    game.waitUntil("the finish popup's buttons", [&] { return popup.uiRoot->isEnabled(); });
    if (!stage.empty()) {
        // The buttons have woken up by then.
        game.wait(0.4f);
        game.stage(stage);
    }
    game.tap("btn_ok");
}

void skipStep(Harness& game)
{
    game.tap("btn_skip");
    game.tap("btn_yes");
    acceptFinish(game);
}

void skipEveryStep(Harness& game)
{
    // The step in front is the latest.
    for (bool last = false; !last;) {
        // Asked before the skip, since afterwards another step, or none, is in front.
        last = game.waitFor<CustomLevelLayer>().isLastScene();
        skipStep(game);
    }
}

void leaveForMap(Harness& game)
{
    game.tap("btn_map");
    game.tap("btn_yes");
    game.waitFor<MapScene>();
}

void watchLevelEnd(Harness& game, const std::string& level)
{
    acceptFinish(game, level + "-finish");
    passGuide(game, level + "-praise");
    game.waitFor<namespaceKW::KWFireworks>();
    game.wait(0.45f);
    game.stage(level + "-fireworks");
    game.waitFor<MapScene>();
}
