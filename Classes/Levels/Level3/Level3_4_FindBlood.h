#pragma once

#include "libs/vrk_extends/KWJoystick.h"
#include "libs/vrk_extends/KWWidgetLayer.h"

class Level3_4;
namespace namespaceKW {
class KWFilter;
}

/// The view through the microscope: all is dark but the lens, which a joystick moves over the slide until three blood
/// cells are found. It takes every touch, and its only way out appears with the last cell.
class Level3_4_FindBlood : public namespaceKW::KWWidgetLayer {
public:
    /// The step is told when the view closes.
    static Level3_4_FindBlood* create(Level3_4* owner) { return engine::create<Level3_4_FindBlood>(owner); }
    /// Starts decoding the pictures that the view shows as soon as it opens.
    static void preload();
    bool init(Level3_4* owner);

protected:
    void onEnter() override;
    void onExit() override;
    void uiButtonCallback(engine::Widget* sender, engine::TouchEvent event) override;

private:
    bool initFilter();
    void initJoystick();
    bool initBanner();

    void joystickPositionChanged(namespaceKW::KWJoystickEnum direction) { joystickDirection = direction; }
    void moveJoystick();
    void getTarget(const std::string& cell);
    void closeView();

    Level3_4* ownerStep = nullptr;
    namespaceKW::KWFilter* filter = nullptr;
    namespaceKW::KWJoystick* joystick = nullptr;
    namespaceKW::KWJoystickEnum joystickDirection = namespaceKW::JOYSTICK_NONE;
    /// From left to right.
    std::vector<engine::Sprite*> foundIcons;
    engine::Widget* backButton = nullptr;
};
