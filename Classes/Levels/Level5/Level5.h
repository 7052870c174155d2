#pragma once

#include "LevelFramework/CustomLevelLayer.h"
#include "Levels/Common/ItemPanel.h"
#include "Levels/Level5/Cosmetics.h"

class PaintCoverage;
namespace namespaceKW {
class KWTouchableSprite;
}

/// The make-up. The player swipes through the tools, chooses from the item panel and paints her face, in any order
/// and for as long as they like; the done button ends the level.
class Level5 : public CustomLevelLayer {
public:
    static Level5* create() { return engine::createWith<Level5>(&Level5::initAsync); }
    bool init() override;

    int getSceneIndex() const override { return 0; }
    bool isLastScene() const override { return true; }
    bool resumeGame() override;
    void skip() override;

    void onToolDown(KWTool* tool, engine::Vec2 point) override;
    void onToolMove(KWTool* tool, engine::Vec2 previous, engine::Vec2 current) override;
    void onToolEnterRect(KWTool* tool, const std::string& target, engine::Vec2 point) override;
    void onToolMoveInRect(KWTool* tool, const std::string& target, engine::Vec2 point) override;
    void onToolUp(KWTool* tool, engine::Vec2 point) override;

protected:
    bool showsToolPlate() const override { return false; }
    void onEnter() override;
    void loadResourcesAsync() override;
    void uiButtonCallback(engine::Widget* sender, engine::TouchEvent event) override;

private:
    static Makeup makeupOf(const Tool* tool);
    Makeup currentMakeup() const { return makeupOf(getToolByName(currentToolName)); }

    bool initModel();
    bool initToolPage();
    bool initSpecialTools();
    void initLipStick();
    void scrollBegan();
    void scrollEnd();
    void completeTask(Makeup makeup);
    bool isAllDone() const;
    void showParticle();
    void finish();
    void backToMapScene();

    // The item panel (Level5Panel.cpp)
    engine::Widget* itemsBox() const { return panel.getBox(); }
    bool initWidget();
    void onToolClicked(Tool* tool);
    void listenToPalette();
    bool onBoxTouchBegan(const engine::Touch& touch) const;
    void onBoxTouchEnd(const engine::Touch& touch);
    void showScrollView(bool show);
    void loadIconsAsync();
    void changeScrollView(Makeup makeup);
    void chooseItem(int index);
    void chooseColour(int index);
    void addTapHints();
    void refreshTapHints();

    // Painting (Level5Painting.cpp)
    bool initScribbleNode();
    PaintCoverage* addBoneCanvas(engine::Bone& bone);
    PaintCoverage* addFreeCanvas(const engine::Node& over);
    void useColour(Makeup makeup, int number);

    engine::Armature* model = nullptr;
    namespaceKW::KWTouchableSprite* eyeshadowBox = nullptr;
    engine::Vec2 brushHomePosition;
    /// The tool last pressed or tapped.
    std::string currentToolName;
    /// Set for a moment after a tap, so that a double tap does not shut the panel again.
    bool clickLock = false;
    bool swiping = false;

    ItemPanel panel;
    engine::Ref<engine::Sprite> itemMarker;
    /// The colour chosen since the strip came to rest on this page, from 0.
    int markedItem = 0;
    /// By `Makeup`: the hand that shows what opens the panel. Lipsticks need none.
    std::array<engine::Node*, kLipstick> tapHints{};

    /// By `Makeup`; null for what is not painted.
    std::array<PaintCoverage*, kCosmetics.size()> paintNodes{};
    /// By `Makeup`: whether the stroke that is under way has reached its target.
    std::array<bool, kCosmetics.size()> strokePending{};
};
