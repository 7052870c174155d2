/*
 * Passes the touches on a tool to the hooks of its level step. On a move it also compares the
 * target under the point with the last one, to tell entering, staying and leaving apart.
 */
#include "LevelFramework/BonesLogic.h"

#include "AudioHelper.h"
#include "LevelFramework/CustomLevelLayer.h"
#include "Sounds.h"

using namespace engine;

const CreateDynamic BonesLogic::BonesLogicgd{"BonesLogic", &BonesLogic::createRuntime};

OperateLogic* BonesLogic::createRuntime()
{
    return make<BonesLogic>();
}

void BonesLogic::setToolAndNode(Tool* tool, Node* node)
{
    OperateLogic::setToolAndNode(tool, node);
    levelTool = dynamic_cast<KWTool*>(tool);
    // Set only when both casts succeed, so the other methods need to check step alone before they
    // use levelTool.
    step = levelTool ? dynamic_cast<CustomLevelLayer*>(node) : nullptr;
}

void BonesLogic::touchDown(Vec2 point)
{
    OperateLogic::touchDown(point);
    if (!step)
        return;
    // A tool whose step has no sound of its own for it clicks as it is picked up, as the others do.
    const int soundsBefore = AudioHelper::getInstance()->soundsAskedFor();
    step->onToolDown(levelTool, point);
    if (AudioHelper::getInstance()->soundsAskedFor() == soundsBefore)
        playSound(sounds::kPickUp);
}

void BonesLogic::touchMove(Vec2 previous, Vec2 current)
{
    if (!step)
        return;
    step->onToolMove(levelTool, previous, current);
    moveToBoneRectCheck(current);
}

void BonesLogic::touchEnd(Vec2 point)
{
    if (step)
        step->onToolUp(levelTool, point);
}

// Starting from no target, moves to a, within a, to b and then outside report enter a, move in a,
// enter b and leave b. Going straight from a to b reports no leaving of a.
void BonesLogic::moveToBoneRectCheck(Vec2 point)
{
    const auto& targets = levelTool->getTargetRects();
    const auto hit = std::ranges::find_if(targets, [point](const auto& each) { return each.second.contains(point); });
    // Copies, since a hook may remove the target.
    const std::string now = hit == targets.end() ? "" : hit->first;
    const std::string before = std::exchange(currentRect, now);

    if (hit == targets.end()) {
        // A target removed since the last move gets no leave report.
        if (targets.contains(before))
            step->onToolLeaveRect(levelTool, before, point);
    } else if (now == before) {
        step->onToolMoveInRect(levelTool, now, point);
    } else {
        step->onToolEnterRect(levelTool, now, point);
    }
}
