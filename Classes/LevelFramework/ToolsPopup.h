#pragma once

#include "libs/vrk_extends/CoverLayer.h"

class CustomLevelLayer;

/// What the two popups that list a step's tools have in common.
class ToolsPopup : public namespaceKW::CoverLayer {
protected:
    /// Puts the step's tool pictures into the images "<prefix>_1" to "<prefix>_6", and hides the slots that are left
    /// over and the marks of unused tools. Returns the marks that remain, in order.
    std::vector<engine::Node*> fillSlots(const std::string& prefix, const CustomLevelLayer& step, bool inOrder);

    /// Plays the sound of a button that is pressed; "btn_close" closes the popup.
    void uiButtonCallback(engine::Widget* sender, engine::TouchEvent event) override;
};
