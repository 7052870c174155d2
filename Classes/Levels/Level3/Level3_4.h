#pragma once

#include "Levels/Common/ItemPicker.h"
#include "Levels/Level3/Level3Step.h"

class Level3_3;
namespace namespaceKW {
class KWArmature;
}

/// The fourth step of the blood test: a plaster goes on the arm, the straw carries a drop from the tube to the glass,
/// and the glass goes under the microscope.
class Level3_4 : public Level3Step {
public:
    /// `step3` is the step that shows her arm.
    static Level3_4* create(Level3* owner, Level3_3* step3) { return engine::create<Level3_4>(owner, step3); }
    bool init(Level3* owner, Level3_3* step3);

    int getSceneIndex() const override { return 3; }

    void onToolDown(KWTool* tool, engine::Vec2 point) override;
    void onToolEnterRect(KWTool* tool, const std::string& target, engine::Vec2 point) override;
    void skip() override;

    /// The microscope view has closed, which finishes the step.
    void backFromFindBlood();

protected:
    void uiButtonCallback(engine::Widget* sender, engine::TouchEvent event) override;

private:
    void initPaste();
    bool initModel();
    bool initToolPage();
    void initSpecialTools();

    void showPaste(int number);
    void holdShelfAt(const char* movement, int frame);
    void showShelf();
    void setupShelfDrawBlood();
    void askForSqueeze();
    bool squeeze(engine::Vec2 finger);
    void extractBlood();
    void updateGlassTool(KWTool* glass);
    void showMicroscope(KWTool* glass);
    void putGlassOnStage();
    void gotoFindBlood();
    void goTo1_5();

    Level3_3* previousStep = nullptr;
    namespaceKW::KWArmature* shelfArmature = nullptr;
    engine::Sprite* microscopeSprite = nullptr;
    ItemPicker pasteBox{*this};
    /// Whether the straw waits for a tap on its bulb.
    bool squeezeEnabled = false;
};
