/*
 * Turns the touches of one layer into presses, uses and clicks of its tools, telling the tool's
 * logic first and the callbacks after it. A press starts a timer; the timer or enough dragging
 * begins the use, and lifting the finger ends the use or makes a click. `registerManager` has to
 * come before `addTool`, since a tool added without a listener gets no logic and is not driven.
 */
#include "tools/ToolManager.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr float kHoldSeconds = 0.3f;
constexpr float kDragDistance = 10;
constexpr auto kHoldTimer = "hold";
/// In front of a layer's own sub-layers, and behind its overlays.
constexpr int kHandZ = 100;

} // namespace

/// Carries the in-use image above everything that the tool works on, and shows it only while the tool is shown.
class ToolManager::Hand : public Node {
public:
    Weak<Tool> tool;

private:
    void drawSubtree(Renderer& renderer, const Transform& toWorld, Color tint) override
    {
        if (tool.get() && tool.get()->isShown())
            Node::drawSubtree(renderer, toWorld, tint);
    }
};

ToolManager::ToolManager()
{
    // The callbacks point into the host, which has gone if the listener has.
    Director::get().onSceneChanged([this] {
        if (!listener_.get())
            clear(true);
    });
}

ToolManager* ToolManager::getInstance()
{
    return &service<ToolManager>();
}

void ToolManager::clear(bool withTools)
{
    // Comes before the listener is dropped, since the hold timer is cancelled through it.
    toolExitUse();
    for (Node* node : {std::exchange(listener_, {}).get(), static_cast<Node*>(std::exchange(hand_, {}).get())}) {
        if (node)
            node->removeFromParent();
    }
    touched_ = {};
    toolUseBeganCallback = toolMoveCallback = toolUseEndedCallback = toolClickCallback = {};
    if (withTools)
        tools_.clear();
}

void ToolManager::registerManager(Node* host, int z)
{
    // The former listener, hand and callbacks go, while the tools added so far stay listed.
    clear(false);
    listener_ = Node::create();
    listener_.get()->addTouchListener({.began = [this](const Touch& touch) { return press(touch.location); },
                                       .moved = [this](const Touch& touch) { move(touch); },
                                       .ended = [this](const Touch&) { release(false); },
                                       .cancelled = [this](const Touch&) { release(true); }});
    host->addChild(listener_.get(), z);
    hand_ = make<Hand>();
    host->addChild(hand_.get(), kHandZ);
}

Tool* ToolManager::addTool(const ToolRow& row)
{
    Tool* tool = toolFactory ? toolFactory(row) : nullptr;
    if (!tool)
        return nullptr;
    tool->configure(row);
    if (!listener_.get()) {
        logInfo("ToolManager 未注册...");
        return tool;
    }

    OperateLogic* named = row.logic.empty() ? nullptr : RuntimeFactory::create(row.logic);
    tool->logic_ = named ? named : make<OperateLogic>();
    tool->logic_->setToolAndNode(tool, listener_.get()->getParent());
    tools_.emplace_back(tool);
    return tool;
}

void ToolManager::toolExitUse()
{
    if (Node* listener = listener_.get())
        listener->cancelTimer(kHoldTimer);
    // The press is taken out first, so a nested call from `clearResults` finds none and does
    // nothing more.
    if (Tool* tool = std::exchange(pressed_, {}).get()) {
        tool->goHome();
        tool->logic_->clearResults();
    }
}

Tool* ToolManager::toolAt(Vec2 point) const
{
    // Where tools overlap, the one that was added first wins.
    for (const auto& each : tools_) {
        Tool* tool = each.get();
        if (tool && tool->isInScene() && tool->isEnabled() && tool->isShown() && tool->holds(point))
            return tool;
    }
    return nullptr;
}

// Every report may end the press, so each step below looks again whether there still is one.

bool ToolManager::press(Vec2 finger)
{
    Tool* tool = toolAt(finger);
    touched_ = tool;
    if (!tool)
        return false;

    pressed_ = hand_.get()->tool = tool;
    finger_ = finger;
    travel_ = 0;
    inUse_ = false;
    // Remembers whether the logic has already heard of this press, so that `beginUse` does not
    // report it a second time.
    reportedDown_ = tool->isClickLogicDown();
    tool->press();
    listener_.get()->after(kHoldSeconds, kHoldTimer, [this] { beginUse(); });
    if (reportedDown_)
        tool->logic_->touchDown(tool->getWorldResponsePoint());
    return true;
}

void ToolManager::beginUse()
{
    Tool* tool = pressed_.get();
    // Both the timer and a drag lead here; whichever comes second finds the flag set and leaves.
    if (!tool || std::exchange(inUse_, true))
        return;
    followFinger(*tool);
    if (!reportedDown_)
        tool->logic_->touchDown(tool->getWorldResponsePoint());
    toolUseBeganCallback(tool);
}

void ToolManager::move(const Touch& touch)
{
    // This adds up the path, not the distance from the start: 6 out and 6 back make 12, which is
    // over 10 and begins a use.
    travel_ += touch.delta().length();
    if (travel_ <= kDragDistance)
        return;
    // When the drag begins the use, `finger_` still holds the point of the press, so the image
    // appears there and the first `touchMove` covers the stretch to the present point.
    beginUse();
    Tool* tool = pressed_.get();
    if (!tool)
        return;

    const Vec2 previous = tool->getWorldResponsePoint();
    finger_ = touch.location;
    followFinger(*tool);
    tool->logic_->touchMove(previous, tool->getWorldResponsePoint());
    toolMoveCallback(tool);
}

void ToolManager::release(bool cancelled)
{
    touched_ = {};
    Tool* tool = pressed_.get();
    if (!tool)
        return;

    // Read before `toolExitUse`, which sends the image home and would take the tip with it.
    const Vec2 tip = tool->getWorldResponsePoint();
    toolExitUse();
    // `inUse_` outlives `toolExitUse` and is reset by the next press. A cancelled press is
    // reported as an ended use even if none had begun.
    if (inUse_ || cancelled) {
        tool->logic_->touchEnd(tip);
        toolUseEndedCallback(tool);
    } else {
        tool->showClick();
        tool->logic_->touchClick(tip);
        toolClickCallback(tool);
    }
}

void ToolManager::followFinger(Tool& tool)
{
    if (tool.isMoveable())
        tool.followFinger(*hand_.get(), finger_);
}
