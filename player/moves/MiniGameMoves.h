#pragma once

#include "support/Harness.h"

// The moves that every mini-game shares. `name` starts the names of the stages, as in "mole-tips".

/// Waits until the tips have appeared and take a tap.
void waitForTips(Harness& game);
/// Taps the tips away and sits the countdown out. It returns in the frame in which the play begins.
void passTips(Harness& game, const std::string& name);

/// What the top bar shows.
std::string shownTime(Harness& game);
int shownScore(Harness& game);
/// The number that is floating up, such as "+5"; empty when there is none.
std::string shownAmount(Harness& game);

/// Presses the pause button and waits until the popup's buttons work.
void pauseMiniGame(Harness& game);
/// Goes from the pause popup to the tips of a new round.
void restartMiniGame(Harness& game);
/// Goes from the pause popup to the chooser.
void exitMiniGame(Harness& game);

/// What the game-over popup shows.
struct MiniGameResult {
    int score;
    int record;
    int gems;

    bool operator==(const MiniGameResult&) const = default;
};
void PrintTo(const MiniGameResult& result, std::ostream* out);

/// Whether the game-over popup has opened, although it may still be dropping in.
bool isGameOver(Harness& game);
/// Waits, for as long as a game may last, until the game-over popup has landed, and reads it.
MiniGameResult waitForGameOver(Harness& game, const std::string& name);
/// Goes from the game-over popup to the chooser, and waits until that has counted up to the stored balance.
void collectGems(Harness& game);
