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

protected:
    /// A touch has begun on the cover itself, not on one of its widgets.
    virtual void onCoverTouched() {}

private:
    engine::Callback<void(CoverLayer*)> closeCallback;
};

} // namespace namespaceKW
