#pragma once

#include "engine/scene/Node.h"

class Tool;

/// What a tool does when it is handled. Points are where its working tip is, in the world. The base shows the tool's
/// particles while it is in use.
class OperateLogic : public engine::Object {
public:
    /// Called once, with the node that the tool manager is registered on. Both outlive every report.
    virtual void setToolAndNode(Tool* tool, engine::Node* node);

    virtual void touchDown(engine::Vec2 point);
    virtual void touchMove(engine::Vec2 /*previous*/, engine::Vec2 /*current*/) {}
    virtual void touchEnd(engine::Vec2 /*point*/) {}
    /// The tool was let go before its use began.
    virtual void touchClick(engine::Vec2 /*point*/) {}
    /// The tool has gone home, in whichever way.
    virtual void clearResults();

private:
    Tool* tool_ = nullptr;
    engine::Ref<engine::Node> particles_;
};

/// Makes the logic that a tool table names.
class RuntimeFactory {
public:
    using Creator = OperateLogic* (*)();

    static void add(const std::string& name, Creator creator);
    /// An unknown name is logged and gives null.
    static OperateLogic* create(const std::string& name);
};

/// A static object of this type makes a logic known to the factory when the library is loaded.
struct CreateDynamic {
    CreateDynamic(const std::string& name, RuntimeFactory::Creator creator) { RuntimeFactory::add(name, creator); }
};
