/*
 * Builds the popup from its layout, fills its tool slots from the step and drops it in with a
 * sound.
 */
#include "LevelFramework/AchievementLayer.h"

#include "AudioHelper.h"
#include "LevelFramework/CustomLevelLayer.h"
#include "Sounds.h"

namespace {

constexpr auto kLayout = "UI/levelpopup_achievement.ExportJson";
constexpr float kDropSeconds = 2;

} // namespace

AchievementLayer* AchievementLayer::create(const CustomLevelLayer* step)
{
    return engine::create<AchievementLayer>(step);
}

bool AchievementLayer::init(const CustomLevelLayer* step)
{
    if (!initWithFC(kLayout))
        return false;
    // The last argument is true for a step that keeps no flags in toolDone.
    fillSlots("tool", *step, step->finishesToolsInOrder());
    playEnterAnim();
    return true;
}

void AchievementLayer::playEnterAnim()
{
    dropIn(kDropSeconds, [] { playSound(sounds::kPopupOpen); });
}
