#pragma once

/// What the player has earned. These numbers only ever grow, and whatever text is stored reads as 0 or more.
namespace SavedGame {

/// The number of the highest level finished; 0 before the first.
int progress();
/// Notes that the level of that number, counted from 1, was finished. Replaying an earlier one changes nothing.
void recordFinishedLevel(int number);

int gemBalance();
/// Adds winnings to the balance, which stops at the largest int.
void addGems(int gems);

int highScore(int gameIndex);
/// Keeps the score if it is the mini-game's best so far.
void recordScore(int gameIndex, int score);

/// The end of a mini-game: adds its winnings and keeps its score if it is the best, in one save.
void recordGame(int gameIndex, int gems, int score);

} // namespace SavedGame
