/*
 * Keeps one entry for each mini-game, with the function that makes the game and what its tips show
 * and say, and finds an entry by index. An entry's place in the table is its index, so the order
 * must follow `MiniGameIndex`, and a new game needs its entry at the matching place. The table is
 * constant and lookups hand out references into it, so nothing is copied.
 */
#include "MiniGames/MiniGameTable.h"

#include "MiniGames/Climbing/Ladder.h"
#include "MiniGames/Flying/SuperMan.h"
#include "MiniGames/Hopping/FrogJump.h"
#include "MiniGames/Mole/Mouse.h"
#include "MiniGames/Racing/Racing.h"
#include "MiniGames/Sorting/Classify.h"
#include "MiniGames/Tiles/Unification.h"

#include <array>

namespace {

// Each game's `create` returns a pointer to its own class. Wrapping it gives functions of one
// common type, which the table can hold side by side. The conversion to the base class needs the
// full class definitions, hence the game headers above.
template <class Game>
MiniGameLayer* createGame()
{
    return Game::create();
}

/// In the order of `MiniGameIndex`.
const std::array<MiniGameEntry, kTilesGame + 1> MINI_GAMES{{
    {
        .create = createGame<SuperMan>,
        .tipsText = "Superman is saving the world! Tap the screen to make the superman fly as far as possible.",
        .tipsPicture = "MiniGames/SuperMan/tips.png",
        .tipsVoice = {{"Levels/VoiceOver/mini_3.mp3", 4}},
    },
    {
        .create = createGame<FrogJump>,
        .tipsText = "Use your finger to tap the lotus leaf. Watch out the steps!",
        .tipsPicture = "MiniGames/FrogJump/tips.png",
        .tipsVoice = {{"Levels/VoiceOver/mini_frog.mp3", 4}},
    },
    {
        .create = createGame<Classify>,
        .tipsText = "Keep all the tools in right order.  Sort out the items and make sure they all put into the right "
                    "order.",
        .tipsPicture = "MiniGames/Classify/tips.png",
        .tipsVoice = {{"Levels/VoiceOver/mini_4_1.mp3", 7}, {"Levels/VoiceOver/mini_4_2.mp3", 0}},
        .restartFade = 0,
    },
    {
        .create = createGame<Mouse>,
        .tipsText = "Watch out! Hit the bad guy and be careful bombs!",
        .tipsPicture = "MiniGames/Mouse/tips.png",
        .tipsVoice = {{"Levels/VoiceOver/mini_1.mp3", 3}},
    },
    {
        .create = createGame<Racing>,
        .tipsText = "Swipe left or right to steer the ambulance. Watch out for cars and roadblocks!",
        .tipsPicture = "MiniGames/Racing/tips.png",
        .tipsVoice = {{"Levels/VoiceOver/mini_racing.mp3", 5}},
    },
    {
        .create = createGame<Ladder>,
        .tipsText = "Help the squirrel climb! Tap the side where the next branch is.",
        .tipsPicture = "MiniGames/Ladder/tips.png",
        .tipsVoice = {{"Levels/VoiceOver/mini_climbing.mp3", 4}},
    },
    {
        .create = createGame<Unification>,
        .tipsText = "Tap the tiles to flip them, until all the toys are the same!",
        .tipsPicture = "MiniGames/Unification/tips.png",
        .tipsVoice = {{"Levels/VoiceOver/mini_tiles.mp3", 4}},
    },
}};

} // namespace

const MiniGameEntry& miniGameEntry(int index)
{
    // The cast turns a negative index into a huge one, so `at` throws for -1 just as it does for
    // 7.
    return MINI_GAMES.at(static_cast<std::size_t>(index));
}
