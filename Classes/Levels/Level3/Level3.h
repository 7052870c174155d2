#pragma once

#include "LevelFramework/CustomLevelLayer.h"

namespace namespaceKW {
class KWTouchableSprite;
}

/// The first step of the blood test: a mana stone is brewed, and cotton dipped in it heals three wounds. It stays
/// beneath the later steps, lends them its patient, and ends the level.
class Level3 : public CustomLevelLayer {
public:
    /// False once a step of this play has been skipped.
    static inline bool IsAllGameFinished = true;

    Level3() { IsAllGameFinished = true; }

    /// The step with its loading begun.
    static Level3* create() { return engine::createWith<Level3>(&Level3::initAsync); }
    bool init() override;

    int getSceneIndex() const override { return 0; }

    void onToolDown(KWTool* tool, engine::Vec2 point) override;
    void onToolEnterRect(KWTool* tool, const std::string& target, engine::Vec2 point) override;
    void onToolMoveInRect(KWTool* tool, const std::string& target, engine::Vec2 point) override;
    void skip() override;

    /// Sits the patient down calmly, that far above the window's bottom.
    void showPatient(float y);

    /// The patient.
    engine::Armature* modelArmature = nullptr;

protected:
    void onEnter() override;
    void loadResourcesAsync() override;

private:
    bool initModel();
    void initToolPage();
    void initSpecialTools();

    void openCabinet(KWTool* vial);
    void changeVialToArmature(KWTool* vial);
    void setupTweezers();
    bool checkTweezers() const;
    void dipCotton();
    void updateTweezersTool();
    void healWound(KWTool* cotton, const std::string& medicine);

    void goTo1_2();
    void allGameEnd();
    void backToMapScene();

    engine::Armature* bigVial = nullptr;
    /// The tweezers with the dry cotton, while the player carries them to the big vial.
    namespaceKW::KWTouchableSprite* tweezersSprite = nullptr;
};
