#pragma once

#include "Levels/Level3/Level3Step.h"
#include "engine/audio/Audio.h"

/// The second step of the blood test: the thermometer, an ice bag against the fever, and the stethoscope.
class Level3_2 : public Level3Step {
public:
    /// The patient's bone that marks where the stethoscope goes.
    static constexpr auto kHeartMark = "Circle";

    static Level3_2* create(Level3* owner) { return engine::create<Level3_2>(owner); }
    bool init(Level3* owner);

    int getSceneIndex() const override { return 1; }

    void onToolDown(KWTool* tool, engine::Vec2 point) override;
    void onToolUp(KWTool* tool, engine::Vec2 point) override;
    void onToolEnterRect(KWTool* tool, const std::string& target, engine::Vec2 point) override;
    void onToolMoveInRect(KWTool* tool, const std::string& target, engine::Vec2 point) override;
    void skip() override;

protected:
    void onExit() override;

private:
    void initToolPage();

    engine::Vec2 placeOnPatient(KWTool* tool, const char* frame, engine::Vec2 anchor);
    void setupThermometer(KWTool* weatherglass);
    void endReading(KWTool* weatherglass);
    void listenToHeart(KWTool* echometer);
    void goTo1_3();

    engine::SoundId beeping = engine::kNoSound;
};
