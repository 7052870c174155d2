/*
 * Leads between the store popup, the chooser and its mini-games, waiting on what is shown so that
 * the next tap finds its button.
 */
#include "moves/ChooserMoves.h"

#include "FrontEnd/MiniGamesScene.h"
#include "FrontEnd/ShopScene.h"

void waitForStore(Harness& game)
{
    const auto& store = game.waitFor<ShopScene>();
    game.waitUntil("the store popup to land", [&] { return store.uiRoot->isEnabled(); });
}

void waitForChooser(Harness& game)
{
    game.waitFor("choose_1");
}

void goToChooser(Harness& game)
{
    waitForStore(game);
    game.stage("store");
    game.tap("btn_get");
    waitForChooser(game);
    game.stage("chooser");
}

void chooseMiniGame(Harness& game, int index)
{
    // The buttons are numbered from 1, so index 0 taps choose_1.
    game.tap("choose_" + std::to_string(index + 1));
    game.waitForNo<MiniGamesScene>();
    game.waitFor<engine::Scene>();
}

void leaveChooser(Harness& game)
{
    game.tap("btn_back");
    game.waitForNo<MiniGamesScene>();
}
