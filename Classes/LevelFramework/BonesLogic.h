#pragma once

#include "tools/OperateLogic.h"

class CustomLevelLayer;
class KWTool;

/// Turns the handling of a tool into the tool hooks of its level step, with reports of the targets that its tip
/// enters, moves in and leaves. Bound to anything but a level step, it reports nothing.
class BonesLogic : public OperateLogic {
public:
    static OperateLogic* createRuntime();

    void setToolAndNode(Tool* tool, engine::Node* node) override;
    void touchDown(engine::Vec2 point) override;
    void touchMove(engine::Vec2 previous, engine::Vec2 current) override;
    void touchEnd(engine::Vec2 point) override;

private:
    void moveToBoneRectCheck(engine::Vec2 point);

    static const CreateDynamic BonesLogicgd;

    CustomLevelLayer* step = nullptr;
    KWTool* levelTool = nullptr;
    /// The target that the tip was in last; it outlives the touch.
    std::string currentRect;
};
