#pragma once

class MiniGameLayer;

/// The mini-games' indexes, which also name their stored records. The chooser offers the first four.
enum MiniGameIndex : int { kFlyingGame, kFrogGame, kSortingGame, kMoleGame, kRacingGame, kClimbingGame, kTilesGame };
inline constexpr int kMiniGameCount = kTilesGame + 1;

/// A new game of that index; null when it cannot be made.
MiniGameLayer* createMiniGameLayer(int index);
/// Starts to decode the pictures that the game of that index shows in its first frame, where it has any.
void loadGamesFirstPictures(int index);
