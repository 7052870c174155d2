#pragma once

#include "LevelFramework/CustomLevelLayer.h"

class Level1;
class SidePlate;

/// The leg surgery's second step, under a magnifying glass: the last strip of tail is cut away, five scales and a sting
/// are lifted off, the cut is sewn, and the suction cup heals it. It works on the first step's model.
class Level1_2 : public CustomLevelLayer {
public:
    static Level1_2* create(Level1* first) { return engine::createWith<Level1_2>(&Level1_2::initOver, first); }
    /// Starts decoding the pictures that this step shows at once, while the one before is played.
    static void preload();

    int getSceneIndex() const override { return 1; }
    int getToolsNumber() const override { return 5; }
    bool isLastScene() const override { return true; }
    bool isAllSceneFinish() const override;

    void onToolDown(KWTool* tool, engine::Vec2 point) override;
    void onToolEnterRect(KWTool* tool, const std::string& target, engine::Vec2 point) override;
    void skip() override;

private:
    bool initOver(Level1* first);
    void initToolPage();

    void makeCut(KWTool* knife, const std::string& target);
    void onAnimationDone(KWTool* knife, const std::string& target);
    void liftScale(KWTool* tweezers, const std::string& target);
    void liftBurn(KWTool* wand, const std::string& target);
    void sew(KWTool* needle, const std::string& target);
    void endStitch(KWTool* needle, const std::string& target);
    void setupBB(KWTool* cup, const std::string& target);
    void heal(KWTool* cup, engine::Vec2 wound);

    void showPart(const std::string& bone, bool shown);

    Level1* level = nullptr;
    engine::Armature* model = nullptr;
    SidePlate* scalePlate = nullptr;
    int stitchCount = 0;
};
