#pragma once

#include "libs/vrk_extends/KWWidgetLayer.h"

/// The popup that drops in over the home screen or the map and leads to the mini-game chooser. It is no `CoverLayer`,
/// so the exit dialog may open above it.
class ShopScene : public namespaceKW::KWWidgetLayer {
public:
    static ShopScene* create();
    bool init(const std::string& file);

    void setCloseCallback(std::function<void(ShopScene*)> callback) { closeCallback = std::move(callback); }
    /// Runs the close callback and removes the popup.
    void closeCoverLayer();

protected:
    void uiButtonCallback(engine::Widget* sender, engine::TouchEvent event) override;

private:
    void playEnterAnim();

    engine::Callback<void(ShopScene*)> closeCallback;
};
