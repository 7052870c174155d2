#include "moves/LevelMoves.h"

#include "FrontEnd/MapScene.h"
#include "LevelFramework/FinishLayer.h"
#include "LevelFramework/GuideLayer.h"
#include "SavedGame.h"
#include "support/Game.h"

using namespace engine;

namespace {

constexpr int kFramesApart = 2 * kStepsPerSecond;

/// Taps one of the step's buttons and says yes. False when the button cannot be had just now.
bool confirm(Game& game, const std::string& button)
{
    if (game.shown<GuideLayer>() || game.shown<FinishLayer>() || !game.shown(button))
        return false;
    game.tap(button);
    if (!game.shown("btn_yes"))
        return false;
    game.tap("btn_yes");
    return true;
}

/// Goes on from a confirmed skip to the map. Tells whether any step was really skipped: a treatment may end first.
bool skipToTheEnd(Game& game)
{
    bool skipped = false;
    do {
        skipped |= game.waitFor<FinishLayer>().findUIChildByName("btn_close")->isVisible();
        acceptFinish(game);
    } while (confirm(game, "btn_skip"));
    return skipped;
}

void expectSilence(Game& game)
{
    const int started = game.effectStarts();
    game.wait(4);
    EXPECT_EQ(game.effectStarts(), started) << "a repeating sound has outlived the level";
    EXPECT_TRUE(game.loopingSounds().empty());
}

} // namespace

void expectCleanInterruptions(int level, Interruption how, const std::function<void(Harness&)>& play,
                              int progressAfterSkip)
{
    const bool skips = how == Interruption::Skip;
    int interruptions = 0;
    // The two ways take turns, so that between them they try every second.
    for (int frame = skips ? kFramesApart : kFramesApart / 2; !testing::Test::HasFailure(); frame += kFramesApart) {
        SCOPED_TRACE("broken off at frame " + std::to_string(frame));
        Game game;
        game.start("level" + std::to_string(level));
        if (!game.playUpTo(frame, play))
            break;
        if (!confirm(game, skips ? "btn_skip" : "btn_map"))
            continue;

        ++interruptions;
        const int progress = !skips ? 0 : skipToTheEnd(game) ? progressAfterSkip : level;
        game.waitFor<MapScene>();
        EXPECT_EQ(SavedGame::progress(), progress);
        expectSilence(game);
    }
    EXPECT_GT(interruptions, 0);
}
