#pragma once

#include "LevelFramework/CustomLevelLayer.h"

class SidePlate;

/// The face surgery's first step: tweezers, laser, needle, tissue and suction cup each clear one kind of mark.
class Level2 : public CustomLevelLayer {
public:
    static Level2* create() { return engine::createWith<Level2>(&Level2::initAsync); }

    bool init() override;
    int getSceneIndex() const override { return 0; }
    int getToolsNumber() const override { return 5; }

    void onToolDown(KWTool* tool, engine::Vec2 point) override;
    void onToolEnterRect(KWTool* tool, const std::string& target, engine::Vec2 point) override;
    void onToolMoveInRect(KWTool* tool, const std::string& target, engine::Vec2 point) override;
    void skip() override;

    /// The patient, whom the second step goes on treating.
    engine::Armature* getModel() const { return model; }
    /// She plays the movement, and is calm again after it.
    void react(const std::string& movement);
    void calmDown();

    /// The bones "light_1" to "light_4" are the second step's targets.
    static constexpr int kLightCount = 4;

protected:
    void onEnter() override;
    void onExit() override;
    void loadResourcesAsync() override;

private:
    bool initModel();
    void initToolPage();

    void pluckScale(KWTool* tweezers, const std::string& target);
    void burnDot(KWTool* laser, const std::string& target);
    void prickSpot(KWTool* needle, const std::string& target);
    void wipeSmudge(KWTool* paper, const std::string& target);
    void drawOutPimple(KWTool* cup, const std::string& target);

    void goTo1_2();

    engine::Armature* model = nullptr;
    SidePlate* scalePlate = nullptr;
};
