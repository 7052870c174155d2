#pragma once

#include "engine/core/Callback.h"
#include "tools/Tool.h"

/// Drives the tools of one layer by touch. A press becomes a use when it is held or dragged, and a click otherwise.
/// The manager keeps no node alive, and forgets a layer that has gone with its scene.
class ToolManager {
public:
    using ToolFactory = std::function<Tool*(const ToolRow&)>;

    ToolManager();
    static ToolManager* getInstance();

    /// Ends a press, stops listening and drops the callbacks; also forgets the tools when asked to.
    void clear(bool withTools);
    /// Listens from a child of `host` at `z`, claiming only the touches that hit a tool.
    void registerManager(engine::Node* host, int z);
    /// Makes the tool of a row, with its logic, and drives it. Null when its images cannot be had.
    Tool* addTool(const ToolRow& row);

    /// Ends the press at once: the tool goes home and the rest of that touch is ignored. The next press works.
    void toolExitUse();
    /// Whether the finger that is down began on a tool that follows it, even if that press has been ended since.
    bool holdsTouch() const { return touched_.get() && touched_.get()->isMoveable(); }

    /// Makes the game's own kind of tool, with its three images.
    ToolFactory toolFactory;
    engine::Callback<void(Tool*)> toolUseBeganCallback;
    engine::Callback<void(Tool*)> toolMoveCallback;
    engine::Callback<void(Tool*)> toolUseEndedCallback;
    engine::Callback<void(Tool*)> toolClickCallback;

private:
    class Hand;

    Tool* toolAt(engine::Vec2 point) const;
    bool press(engine::Vec2 finger);
    void beginUse();
    void move(const engine::Touch& touch);
    void release(bool cancelled);
    void followFinger(Tool& tool);

    engine::Weak<engine::Node> listener_;
    engine::Weak<Hand> hand_;
    std::vector<engine::Weak<Tool>> tools_;
    engine::Weak<Tool> pressed_;
    engine::Weak<Tool> touched_; // Outlasts the press, until the finger lifts.
    engine::Vec2 finger_;
    float travel_ = 0;
    bool inUse_ = false;
    bool reportedDown_ = false;
};
