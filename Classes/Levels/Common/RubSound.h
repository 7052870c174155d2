#pragma once

#include "AudioHelper.h"
#include "Sounds.h"

/// The sound of rubbing the patient's skin. Called on every move, it goes on for as long as the rubbing does.
inline void playRubSound()
{
    constexpr float kInterval = 1.5f;
    constexpr int kPlays = 2;
    AudioHelper::getInstance()->playLoopSound(sounds::kRub, kInterval, kPlays);
}
