#pragma once

#include "LevelFramework/CustomLevelLayer.h"
#include "Levels/Common/AlcoholSwab.h"
#include "Levels/Common/ItemPicker.h"

namespace namespaceKW {
class KWArmature;
}

/// The injection, a level of one step: clean her arm, put the syringe together, shake the medicine, draw it up, inject
/// it, and choose a plaster.
class Level4 : public CustomLevelLayer {
public:
    static Level4* create() { return engine::createWith<Level4>(&Level4::initAsync); }

    int getSceneIndex() const override { return 0; }
    int getToolsNumber() const override { return 6; }
    bool isLastScene() const override { return true; }

    void onToolDown(KWTool* tool, engine::Vec2 point) override;
    void onToolEnterRect(KWTool* tool, const std::string& target, engine::Vec2 point) override;
    void onToolMoveInRect(KWTool* tool, const std::string& target, engine::Vec2 point) override;
    void skip() override;

protected:
    void loadResourcesAsync() override;
    bool init() override;
    void onEnter() override;
    void uiButtonCallback(engine::Widget* sender, engine::TouchEvent event) override;

private:
    enum class SyringeState { Turning, AwaitingDraw, Drawing, AwaitingPush, Injecting };

    void initPaste();
    bool initModel();
    void initToolPage();
    void initSpecialTools();
    /// The middle of the place on her arm that is treated.
    engine::Vec2 spotOnArm() const;
    void offerNeedleTip();
    void fitNeedleTip(KWTool* tip);
    void showPaste(int number);
    void backToMapScene();

    // The medicine and the syringe (Level4Injection.cpp)

    void showBottleToShake(KWTool* bottle);
    void showShakeHint();
    void onBottleShaked();
    void showNeedle(KWTool* needle);
    bool onSyringeTouched(engine::Vec2 point);
    void onSyringeMovementEnded(const std::string& movement);
    void awaitDraw();
    void moveSyringeToArm();
    void awaitPush();
    void endInjection();

    engine::Armature* model = nullptr;
    AlcoholSwab alcoholSwab{*this};
    ItemPicker pasteBox{*this};
    engine::Sprite* shakeBottle = nullptr;
    /// It exists only while a shake is awaited.
    engine::ListenerId accelerationListener = engine::ListenerId::None;
    namespaceKW::KWArmature* syringe = nullptr;
    SyringeState syringeState = SyringeState::Turning;
};
