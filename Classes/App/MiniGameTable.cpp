/*
 * Maps a mini-game's index to the function that creates its layer, and loads the first pictures
 * ahead for the flying game alone. The table is positional, so a new game must take the same place
 * here as in `MiniGameIndex`.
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

// Gives all games one function type: each `create` returns its own class, and the return here
// converts that pointer to the base.
template <class Game>
MiniGameLayer* createGame()
{
    return Game::create();
}

// The chooser has no button for these: only `--start` and a restart reach them.
constexpr auto createRacing = createGame<Racing>;
constexpr auto createLadder = createGame<Ladder>;
constexpr auto createUnification = createGame<Unification>;

/// In the order of `MiniGameIndex`.
constexpr std::array<MiniGameLayer* (*)(), kMiniGameCount> MINI_GAME_CREATORS{
    createGame<SuperMan>, createGame<FrogJump>, createGame<Classify>, createGame<Mouse>,
    createRacing,         createLadder,         createUnification,
};

} // namespace

MiniGameLayer* createMiniGameLayer(int index)
{
    // `at` throws `std::out_of_range` for a bad index. A negative one is caught too, as the cast
    // makes it a huge unsigned number.
    return MINI_GAME_CREATORS.at(static_cast<std::size_t>(index))();
}

void loadGamesFirstPictures(int index)
{
    if (index == kFlyingGame)
        SuperMan::loadFirstPictures();
}
