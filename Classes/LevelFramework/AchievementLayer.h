#pragma once

#include "LevelFramework/ToolsPopup.h"

/// Drops in during play to show which of the step's tools are done.
class AchievementLayer : public ToolsPopup {
public:
    static AchievementLayer* create(const CustomLevelLayer* step);
    bool init(const CustomLevelLayer* step);

private:
    void playEnterAnim();
};
