/*
 * Takes the player from the home screen into the story and through its pages, or out of the game
 * by the exit dialog.
 */
#include "moves/IntroMoves.h"

#include "FrontEnd/HomeScene.h"
#include "FrontEnd/StoryScene.h"

using namespace engine;

namespace {

constexpr int kStoryPages = 4;
/// By then every page has told most of its tale.
constexpr float kPageClimax = 4.8f;

} // namespace

void waitForHome(Harness& game)
{
    game.waitFor<HomeScene>();
    game.waitFor("btn_rateus");
    game.stage("home");
}

void tapPlay(Harness& game)
{
    waitForHome(game);
    game.tap("btn_play");
    game.wait(0.3f);
    game.stage("home-play");
    game.waitFor<StoryScene>();
}

void quitFromHome(Harness& game)
{
    game.waitFor<HomeScene>();
    game.pressBackKey();
    game.waitFor("btn_yes");
    game.stage("home-exit");
    game.tap("btn_yes");
}

void watchStory(Harness& game)
{
    for (int page = 1; page <= kStoryPages; ++page) {
        // Each page is a StoryScene of its own, so a turn shows as a different object. Holding a
        // reference keeps the old page's address from being reused by the next one, which would
        // then look like the same page.
        const Ref<StoryScene> shown = &game.waitFor<StoryScene>();
        game.stage("story" + std::to_string(page) + "-start");
        game.wait(kPageClimax);
        game.stage("story" + std::to_string(page));
        game.waitUntil("the page to turn", [&] { return game.shown<StoryScene>() != shown; });
    }
}

void skipStory(Harness& game)
{
    for (int page = 1; page <= kStoryPages; ++page) {
        game.waitFor<StoryScene>();
        game.tap("btn_skip");
    }
}
