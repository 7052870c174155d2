#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Layer.h"
#include "layers/KeypadDispatchCenter.h"

/// A layer with three stacked sub-layers (background at z 0, content at 50, interface at 100) that is offered the back
/// key while it is in the scene. Overrides of `onEnter` and `onExit` call these.
class RZLayer : public engine::Layer, public KeypadDelegate {
public:
    RZLayer();

    /// Clears the back function. The sub-layers stay, so a layer that loads first and builds later may run it twice.
    virtual bool init();

    // The node keeps its own tag unless one is given.
    void addToBgLayer(engine::Node* node, int z = 0, int tag = engine::kNoTag);
    void addToContentLayer(engine::Node* node, int z = 0, int tag = engine::kNoTag);
    void addToUILayer(engine::Node* node, int z = 0, int tag = engine::kNoTag);

    engine::Node* getBgLayer() const { return bgLayer_; }
    engine::Node* getContentLayer() const { return contentLayer_; }
    engine::Node* getUILayer() const { return uiLayer_; }

    /// The back function's answer; false without one.
    bool onBackKeyDown() override { return backFunction_(); }
    /// The function returns whether it has handled the key.
    void setBackFunc(std::function<bool()> function) { backFunction_ = std::move(function); }

protected:
    void onEnter() override;
    void onExit() override;

private:
    engine::Ref<engine::Node> bgLayer_ = engine::Layer::create();
    engine::Ref<engine::Node> contentLayer_ = engine::Layer::create();
    engine::Ref<engine::Node> uiLayer_ = engine::Layer::create();
    engine::Callback<bool()> backFunction_;
};
