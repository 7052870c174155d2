#pragma once

#include "LevelFramework/CustomLevelLayer.h"

class Level3;

/// What steps 2 to 5 of the blood test have in common.
class Level3Step : public CustomLevelLayer {
public:
    /// The movement in which she waits.
    static constexpr auto kCalm = "calm";

    /// The file of one of the level's armatures.
    static std::string armatureFile(const std::string& name);
    /// She plays a movement once, and goes on with the looping one.
    static void react(engine::Armature* her, const char* movement, const char* afterwards = kCalm);

    bool isAllSceneFinish() const override;
    /// Stops play, and notes whether the level can still count as finished. Overrides go on from there.
    void skip() override;

protected:
    /// Loads the layout and the step's own armatures.
    bool initStep(Level3* owner, std::initializer_list<const char*> armatures, const char* layout = kCommonLayout);
    engine::Armature* patient() const;
    /// For a tool that has reached its one target: it leaves the hand and loses the target, whose middle is returned.
    engine::Vec2 spendTool(KWTool* tool);

    /// Puts a thing beyond the window's right edge, that far above its bottom, and slides it in.
    static void slideIn(engine::Node* node, float y, std::function<void()> arrived);
    /// Slides it out again.
    static void slideOut(engine::Node* node, std::function<void()> gone);

    /// The strip's base line.
    static constexpr float kStripY = 170;

    // The shelf of steps 3 and 4
    static constexpr auto kShelf = "draw_blood";
    static constexpr auto kTubeGoesOnShelf = "put_in";
    static constexpr float kShelfY = 400;
    static constexpr int kShelfZ = 200;

    /// It outlives every step.
    Level3* ownerLevel = nullptr;
};
