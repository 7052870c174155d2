/*
 * Puts the game on the harness, and can break off a play after a number of frames by throwing from
 * the frame hook.
 */
#include "support/Game.h"

#include "AdapterScreen.h"
#include "App/StartScreens.h"
#include "engine/scene/Director.h"

Game::Game(const Options& options) : Harness(options)
{
    // For tests that show one layer without launching.
    AdapterScreen::getInstance()->setUpScreenAdapter(kDesignSize.width, kDesignSize.height);
}

void Game::start(const std::string& screen)
{
    if (!application_.onLaunch() || !startAtScreen(screen))
        throw std::runtime_error("the game does not start at " + screen);
}

bool Game::playUpTo(int frames, const std::function<void(Harness&)>& play)
{
    struct BrokenOff {};
    frame = [&] {
        // With 2 frames, two steps run and the third request throws.
        if (frames-- == 0)
            throw BrokenOff{};
        engine::Director::get().step();
    };
    bool brokenOff = false;
    try {
        play(*this);
    } catch (const BrokenOff&) {
        brokenOff = true;
    }
    // Cleared before the release, which steps a frame and must not meet the countdown outside the
    // try.
    frame = nullptr;
    release();
    return brokenOff;
}
