#pragma once

#include "LevelFramework/CustomLevelLayer.h"

class ChangingBody;
namespace namespaceKW {
class KWTouchableSprite;
}

/// The leg surgery's first step: a fog is brewed and sprayed on the princess's tail, the wand turns it into legs, and
/// the weeds are wiped off. It stays beneath the second step, and ends the level.
class Level1 : public CustomLevelLayer {
public:
    /// Whether no step of this visit has been skipped.
    static inline bool IsAllGameFinished = true;
    /// The bones "line_1" and on, which are the thread of the second step's stitches.
    static constexpr int kThreadLines = 18;

    Level1() { IsAllGameFinished = true; }

    static Level1* create() { return engine::createWith<Level1>(&Level1::initAsync); }

    int getSceneIndex() const override { return 0; }
    int getToolsNumber() const override { return 4; }

    void onToolDown(KWTool* tool, engine::Vec2 point) override;
    void onToolEnterRect(KWTool* tool, const std::string& target, engine::Vec2 point) override;
    void onToolMoveInRect(KWTool* tool, const std::string& target, engine::Vec2 point) override;
    void skip() override;

    /// The weeds on her, and her legs in the magnifying glass.
    engine::Armature* getModel() const { return model; }
    /// Plays a movement of her upper half. After one that ends she is calm.
    void showFeeling(const std::string& movement);
    /// Slides her bed aside, so that she is seen whole beside the magnifying glass, or back again.
    void moveBedAside(bool aside);

protected:
    void onEnter() override;
    void loadResourcesAsync() override;
    bool init() override;

private:
    bool initModel();
    void initToolPage();

    void openCabinet(KWTool* vial);
    void fitSprayHead(KWTool* head);
    void holdOverHer(KWTool* tool);
    void setEvent(namespaceKW::KWTouchableSprite* held, KWTool* tool);
    void sweep(namespaceKW::KWTouchableSprite* held, KWTool* tool, float distance);
    void endSweep(KWTool* tool);
    void wipeWeeds(KWTool* paper);
    void showLegs();
    void goTo1_2();
    void allGameEnd();

    engine::Armature* princess = nullptr;
    engine::Armature* model = nullptr;
    ChangingBody* body = nullptr;
    float draggedDistance = 0;
};
