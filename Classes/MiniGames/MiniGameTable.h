#pragma once

#include "AudioHelper.h"

class MiniGameLayer;

/// The mini-games' indexes, which also name their stored records. The chooser offers the first four.
enum MiniGameIndex : int { kFlyingGame, kFrogGame, kSortingGame, kMoleGame, kRacingGame, kClimbingGame, kTilesGame };

/// What the shell knows of one game.
struct MiniGameEntry {
    /// Null when the game cannot be made.
    MiniGameLayer* (*create)() = nullptr;
    std::string tipsText;
    /// How to play, for those who cannot read: a picture of 460 x 240 points.
    std::string tipsPicture;
    std::vector<_SoundEffect> tipsVoice;
    float restartFade = 0.5f;
};

/// The row of the game of that index.
const MiniGameEntry& miniGameEntry(int index);
