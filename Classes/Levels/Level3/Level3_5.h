#pragma once

#include "Levels/Level3/Level3Step.h"

/// The last step of the blood test: the bottle is opened and poured into the spoon, and she takes her medicine.
class Level3_5 : public Level3Step {
public:
    static Level3_5* create(Level3* owner) { return engine::create<Level3_5>(owner); }
    bool init(Level3* owner);

    int getSceneIndex() const override { return 4; }
    bool isLastScene() const override { return true; }

    void onToolDown(KWTool* tool, engine::Vec2 point) override;
    void onToolEnterRect(KWTool* tool, const std::string& target, engine::Vec2 point) override;
    void skip() override;

private:
    bool initToolPage();
    void initSpecialTools();

    void playMedicine(const char* movement, engine::Vec2 place, std::function<void()> done);
    void changeBottlelToArmature(KWTool* bottle);
    void updateBottleTool(KWTool* bottle);
    void showPourMedicine(KWTool* bottle);
    void showFeedMidicine(KWTool* spoon);
    void postAllGameEnd();
};
