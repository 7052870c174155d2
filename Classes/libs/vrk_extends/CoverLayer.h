#pragma once

#include "libs/vrk_extends/KWWidgetLayer.h"

namespace namespaceKW {

/// A modal popup: it dims what lies beneath it and, while it is visible, takes every touch that its own widgets leave.
class CoverLayer : public KWWidgetLayer {
public:
    static constexpr engine::Color DEFAULT_COLOR{0, 0, 0, 204};

    static CoverLayer* create(engine::Color color = DEFAULT_COLOR) { return create("", color); }
    static CoverLayer* create(const std::string& file, engine::Color color = DEFAULT_COLOR);

    bool init() override { return initWithColor(DEFAULT_COLOR); }
    bool initWithColor(engine::Color color) { return initWithFC("", color); }
    /// Loads the layout, unless the name is empty, dims with the colour and joins the `BackStack`.
    bool initWithFC(const std::string& file, engine::Color color = DEFAULT_COLOR);

    /// Runs the close callback and removes the cover. Only the newest open cover can close; others stay as they are.
    virtual void closeCoverLayer(engine::Node* sender = nullptr);
    void setCloseCallback(std::function<void(CoverLayer*)> callback) { closeCallback = std::move(callback); }
    /// Replaces what the cover does when a touch begins on it, not on one of its widgets, and whether it takes the
    /// touch. The cover's own takes it while the cover is visible.
    void setTouchBegan(std::function<bool(const engine::Touch&)> began) { touchBegan = std::move(began); }

private:
    engine::Callback<void(CoverLayer*)> closeCallback;
    engine::Callback<bool(const engine::Touch&)> touchBegan = [this](const engine::Touch&) { return isVisible(); };
};

} // namespace namespaceKW
