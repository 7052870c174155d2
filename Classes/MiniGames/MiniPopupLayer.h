#pragma once

#include "AudioHelper.h"
#include "Sounds.h"
#include "libs/vrk_extends/CoverLayer.h"

class MiniGameLayer;

/// A popup that drops in over a mini-game, whose child it is.
class MiniPopupLayer : public namespaceKW::CoverLayer {
protected:
    bool initForGame(MiniGameLayer* game, const std::string& layout)
    {
        if (!initWithFC(layout))
            return false;
        gameLayer = game;
        dropIn(kDropSeconds, [] { playSound(sounds::kPopupOpen); });
        return true;
    }

    MiniGameLayer* gameLayer = nullptr;

private:
    static constexpr float kDropSeconds = 2;
};
