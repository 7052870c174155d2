#pragma once

#include "LevelFramework/CustomLevelLayer.h"
#include "Levels/Common/ItemPicker.h"
#include "engine/render/Texture.h"

class Level2;

/// The face surgery's second step: the probe lights four places on her face, and a mask smooths it.
class Level2_2 : public CustomLevelLayer {
public:
    static Level2_2* create(Level2* level) { return engine::create<Level2_2>(level); }
    /// Starts decoding the pictures that this step shows at once, while the one before is played.
    static void preload();

    using CustomLevelLayer::init;
    bool init(Level2* firstStep);
    int getSceneIndex() const override { return 1; }
    int getToolsNumber() const override { return 2; }
    bool isLastScene() const override { return true; }
    bool isAllSceneFinish() const override;

    void onToolDown(KWTool* tool, engine::Vec2 point) override;
    void onToolEnterRect(KWTool* tool, const std::string& target, engine::Vec2 point) override;
    void skip() override;

protected:
    void uiButtonCallback(engine::Widget* sender, engine::TouchEvent event) override;

private:
    void initWidgets();
    void initModel();
    void initToolPage();

    void pointAtLights(const KWTool* probe);
    void lightUp(KWTool* probe, const std::string& target);
    void showProbeAtWork(const std::string& target, engine::Vec2 spot);
    void dimLights(KWTool* probe);

    void showMask(int number);
    void runClock();
    void takeMaskOff();

    void backToMapScene();

    Level2* level = nullptr;
    engine::Armature* model = nullptr;
    ItemPicker maskBox{*this};
    /// The picture of the mask under the finger, decoded before the finger lifts and puts it on.
    engine::Ref<engine::Texture> pressedMask;
};
