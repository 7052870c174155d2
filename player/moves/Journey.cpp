/*
 * Strings the moves of the screens together into one list of legs. A leg relies on the screen
 * where the one before it stopped, so the order of the list is part of its meaning. The levels and
 * the mini-games come from two tables, and loops turn their rows into legs.
 */
#include "moves/Journey.h"

#include "FrontEnd/LoadingScene.h"
#include "moves/ChooserMoves.h"
#include "moves/FlyingMoves.h"
#include "moves/HoppingMoves.h"
#include "moves/IntroMoves.h"
#include "moves/Level1Moves.h"
#include "moves/Level2Moves.h"
#include "moves/Level3Moves.h"
#include "moves/Level4Moves.h"
#include "moves/Level5Moves.h"
#include "moves/Level6Moves.h"
#include "moves/MapMoves.h"
#include "moves/MoleMoves.h"
#include "moves/SortingMoves.h"

namespace {

/// How long a player looks at a menu or a photo before the next tap.
constexpr float kLookSeconds = 5;

using PlayLevel = void (*)(Harness&);
using PlayMiniGame = MiniGameResult (*)(Harness&);

// Level 1 is at index 0, so the order here has to follow the level numbers.
constexpr PlayLevel kLevels[] = {playLevel1, playLevel2, playLevel3, playLevel4, playLevel5, playLevel6};
/// In the chooser's order.
constexpr std::pair<const char*, PlayMiniGame> kMiniGames[] = {
    {"flying", playFlyingGame}, {"hopping", playHoppingGame}, {"sorting", playSortingGame}, {"mole", playMoleGame}};

void launch(Game& game)
{
    game.start();
    game.wait(1);
    game.stage("loading");
    game.waitForNo<LoadingScene>();
}

void startStory(Harness& game)
{
    // tapPlay waits for the home screen too, but waiting here first makes the look begin when the
    // buttons are there.
    game.waitFor("btn_rateus");
    game.wait(kLookSeconds);
    tapPlay(game);
}

void findLevel(Harness& game, int number)
{
    waitForMap(game);
    scrollMapTo(game, "level_" + std::to_string(number));
    game.stage("map-level" + std::to_string(number));
}

void playFromMap(Harness& game, int number)
{
    enterLevel(game, number);
    kLevels[number - 1](game);
}

void lookAtPhoto(Harness& game)
{
    openAlbum(game);
    game.wait(kLookSeconds);
    game.stage("album");
    game.tap("btn_back");
}

void openChooser(Harness& game)
{
    tapShopBuilding(game);
    goToChooser(game);
    game.wait(kLookSeconds);
}

void returnToChooser(Harness& game)
{
    collectGems(game);
    game.wait(kLookSeconds);
}

void playFromChooser(Harness& game, int index)
{
    chooseMiniGame(game, index);
    kMiniGames[index].second(game);
}

void goHome(Harness& game)
{
    // The chooser was opened from the map, so going back leads there, and the home button is
    // tapped on the map.
    leaveChooser(game);
    game.tap("btn_home");
}

} // namespace

std::vector<Leg> journey()
{
    std::vector<Leg> legs{{"launch", launch}, {"home", startStory}, {"story", watchStory}};
    for (int number = 1; number <= std::ssize(kLevels); ++number) {
        // The number is captured by value because the leg is played after this loop has ended.
        legs.push_back({"map", [number](Game& game) { findLevel(game, number); }});
        legs.push_back({"level " + std::to_string(number), [number](Game& game) { playFromMap(game, number); }});
    }
    legs.insert(legs.end(), {{"map", waitForMap}, {"album", lookAtPhoto}, {"chooser", openChooser}});
    for (int index = 0; index < std::ssize(kMiniGames); ++index) {
        legs.push_back({kMiniGames[index].first, [index](Game& game) { playFromChooser(game, index); }});
        // Every game is followed by a return, so both the next game and the way home start from
        // the chooser.
        legs.push_back({"chooser", returnToChooser});
    }
    legs.insert(legs.end(), {{"map", goHome}, {"home", quitFromHome}});
    return legs;
}
