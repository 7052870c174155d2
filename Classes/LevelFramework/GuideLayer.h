#pragma once

#include "libs/vrk_extends/KWWidgetLayer.h"

/// Shows a sentence over a dimmed screen, and takes every touch, for some seconds or until it is skipped.
class GuideLayer : public namespaceKW::KWWidgetLayer {
public:
    static GuideLayer* create(const std::string& text, float seconds);
    bool init(const std::string& text, float seconds);

    /// What happens when the guide closes.
    void setFunc(std::function<void()> function) { func = std::move(function); }
    std::function<void()> getFunc() const { return func; }
    /// Stops every sound, runs the function and removes the guide.
    void closeLayer();

private:
    void uiButtonCallback(engine::Widget* sender, engine::TouchEvent event) override;

    std::function<void()> func;
};
