/*
 * Plays the injection level as a run of moves that share no state but the game itself. They hand
 * over by waiting for what the step shows next: a tool, a hint, or a syringe that has stopped
 * moving. For that reason the order in playLevel4 is fixed, and a move called too early waits for
 * something that has yet to come.
 */
#include "moves/Level4Moves.h"

#include "libs/vrk_extends/KWArmature.h"
#include "moves/AlcoholSwabMoves.h"
#include "moves/ItemPickerMoves.h"
#include "moves/LevelMoves.h"

namespace {

constexpr auto kShakeHint = "title_shake.png";

/// Taps the barrel once the syringe has come to rest, and watches it work for a while.
void tapSyringe(Harness& game, const std::string& stage)
{
    const auto& syringe = game.waitFor<namespaceKW::KWArmature>();
    // The same syringe is tapped twice, to draw and to inject. The 0.7 seconds below need not
    // cover the whole animation, so the second call waits here for the rest of the first.
    game.waitUntil("the syringe to rest", [&] { return !syringe.isPlaying(); });
    game.stage(stage);
    game.tap(*syringe.display("barrel"));
    game.wait(0.7f);
    game.stage(stage + "-tapped");
}

} // namespace

void prepareInjection(Harness& game)
{
    passGuide(game, "level4-guide");
    game.stage("level4-start");
    cleanSkin(game, "level4");
    useTool(game, "needle2", "level4-needle");
}

void takeMedicine(Harness& game)
{
    pickUpTool(game, "bottle");
    game.release();
    game.waitFor(kShakeHint);
    game.stage("level4-shake");
}

void shakeMedicine(Harness& game)
{
    // One jolt alone has nothing to differ from.
    game.shake();
    game.shake();
    game.waitForNo(kShakeHint);
}

void inject(Harness& game)
{
    useTool(game, "needle", "level4-syringe");
    tapSyringe(game, "level4-draw");
    tapSyringe(game, "level4-inject");
    // The next tool becoming ready is the sign that the injection is over.
    waitForTool(game, "paste");
    game.stage("level4-better");
}

void playLevel4(Harness& game)
{
    prepareInjection(game);
    takeMedicine(game);
    shakeMedicine(game);
    inject(game);
    pickItem(game, "paste", 3, "level4-picker");
    game.wait(1);
    game.stage("level4-plaster");
    watchLevelEnd(game, "level4");
}
