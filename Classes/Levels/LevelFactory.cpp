// The one place where the level framework meets the levels.

#include "LevelFramework/CustomLevelLayer.h"
#include "LevelFramework/LevelTexts.h"
#include "Levels/Level1/Level1.h"
#include "Levels/Level2/Level2.h"
#include "Levels/Level3/Level3.h"
#include "Levels/Level4/Level4.h"
#include "Levels/Level5/Level5.h"
#include "Levels/Level6/Level6.h"

namespace {

// The level chosen last, shared through an engine service; 0 until getLevelLayer has run.
struct LevelChoice {
    int currentLevelIndex = 0;
};

} // namespace

int CustomLevelLayer::getCurrentLevelIndex()
{
    return engine::service<LevelChoice>().currentLevelIndex;
}

CustomLevelLayer* CustomLevelLayer::getLevelLayer(int levelIndex, int /*modelIndex*/)
{
    // An index out of range is clamped, so -3 opens Level1. It is stored before the level is
    // created, which lets the level read it while it is being built.
    engine::service<LevelChoice>().currentLevelIndex = std::clamp(levelIndex, 0, kLevelCount - 1);
    switch (getCurrentLevelIndex()) {
    case 0:
        return Level1::create();
    case 1:
        return Level2::create();
    case 2:
        return Level3::create();
    case 3:
        return Level4::create();
    case 4:
        return Level5::create();
    // Any index without a case ends here, so a further level needs its own.
    default:
        return Level6::create();
    }
}
