/*
 * Sets up the screen adapter on construction, then launches the game on request.
 */
#include "support/Game.h"

#include "AdapterScreen.h"
#include "StartScreens.h"

Game::Game(const Options& options) : Harness(options)
{
    // For tests that show one layer without launching.
    AdapterScreen::getInstance()->setUpScreenAdapter(kDesignSize.width, kDesignSize.height);
}

void Game::start(const std::string& screen)
{
    // `startAtScreen` runs only after a successful launch; either failure throws.
    if (!application_.onLaunch() || !startAtScreen(screen))
        throw std::runtime_error("the game does not start at " + screen);
}
