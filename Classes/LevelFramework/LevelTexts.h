#pragma once

inline constexpr int kLevelCount = 6;

/// What the guide says at the start and the end of a level.
struct LevelTexts {
    const char* enter;
    const char* finish;
    float finishSeconds;
};

/// For a level index from 0.
const LevelTexts& levelTexts(int levelIndex);
