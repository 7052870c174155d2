/*
 * Plays the five steps of level 3: healing the wounds, examining the patient, taking blood,
 * searching it under the lens and giving medicine. Each step is a chain of tool moves with short
 * waits, so that stages are marked while a treatment is under way. Between the steps the finish
 * popup is accepted, and the last step runs into the level's end instead.
 */
#include "moves/Level3Moves.h"

#include "Levels/Level3/Level3_4_FindBlood.h"
#include "engine/armature/Armature.h"
#include "moves/AlcoholSwabMoves.h"
#include "moves/CabinetMoves.h"
#include "moves/ItemPickerMoves.h"
#include "moves/LevelMoves.h"

using namespace engine;

namespace {

// Serves twice: how far the thumb is pushed from the middle of the stick, and how near the lens
// must come to a cell.
constexpr float kThumbReach = 90;

/// Lets a treatment play for a while, and marks the stage.
void watch(Harness& game, float seconds, const std::string& stage)
{
    game.wait(seconds);
    game.stage(stage);
}

void squeezeBulb(Harness& game)
{
    auto& shelf = game.waitFor<Armature>("shelf");
    // The shelf takes a tap while its animation is paused and no action moves it. Waiting for that
    // here lets squeezes be called one after another.
    game.waitUntil("the straw to wait for a tap", [&] { return shelf.isPaused() && !shelf.hasActions(); });
    game.tap(*shelf.display("straw_1"));
}

} // namespace

void soakCotton(Harness& game)
{
    waitForTool(game, "vial");
    game.stage("level3-1-start");
    tapTool(game, "vial");
    brewPotion(game, "level3-1");
    useTool(game, "tweezers", "level3-1-tweezers");
    game.stage("level3-1-cotton");
    game.drag(game.waitFor("dryCotton").getWorldCenter(), game.waitFor("manaStone").getPosition());
    watch(game, 0.8f, "level3-1-dip");
    // The soaked cotton is a tool of its own, and healWounds goes on with that one.
    waitForTool(game, "tweezers_cotton");
}

void healWounds(Harness& game)
{
    soakCotton(game);
    rubWithTool(game, "tweezers_cotton", "level3-1-rub");
    game.stage("level3-1-healing");
    // Three rubs in all, of which only the first marks stages.
    rubWithTool(game, "tweezers_cotton");
    rubWithTool(game, "tweezers_cotton");
}

void examinePatient(Harness& game)
{
    useTool(game, "weatherglass", "level3-2-thermometer");
    watch(game, 1, "level3-2-reading");
    rubWithTool(game, "icebag", "level3-2-ice");
    useTool(game, "echometer", "level3-2-stethoscope");
    watch(game, 1.7f, "level3-2-heartbeat");
}

void fastenTourniquet(Harness& game)
{
    game.waitFor("vein");
    useTool(game, "tourniquet", "level3-3-tourniquet");
    game.stage("level3-3-loose");
    game.tap("tape");
    // The hint has to be showing before this ends, because takeBlood rubs until it is gone and
    // would otherwise stop at once.
    game.waitFor("rubHint");
    game.stage("level3-3-vein");
}

void takeBlood(Harness& game)
{
    fastenTourniquet(game);
    game.press(game.waitFor("vein").getWorldCenter());
    game.rubUntil("the vein to show", [&] { return !game.shown("rubHint"); });
    game.release();
    // The level's name goes in front of the shared stages, which gives "level3-3-swab",
    // "level3-3-rub" and so on.
    cleanSkin(game, "level3-3");
    useTool(game, "bloodNeedle", "level3-3-needle");
    game.wait(0.5f);
    useTool(game, "tube", "level3-3-tube");
    watch(game, 1.4f, "level3-3-filling");
    watch(game, 1.5f, "level3-3-shelf");
}

void dipStraw(Harness& game)
{
    pickItem(game, "paste", 2, "level3-4-plasters");
    const KWTool& straw = waitForTool(game, "straw");
    // The straw can be on the strip before it has a target. A count above zero tells that there is
    // somewhere to take it.
    game.waitUntil("the shelf", [&] { return straw.getBoneRectCount() > 0; });
    game.stage("level3-4-shelf");
    useTool(game, "straw", "level3-4-straw");
}

void prepareSlide(Harness& game)
{
    dipStraw(game);
    squeezeBulb(game);
    watch(game, 0.6f, "level3-4-bulb");
    squeezeBulb(game);
    // With the first two this makes four squeezes, and the drop is marked after the last.
    squeezeBulb(game);
    squeezeBulb(game);
    watch(game, 0.55f, "level3-4-drop");
    waitForTool(game, "glass");
    game.wait(0.9f);
    useTool(game, "glass", "level3-4-glass");
    game.stage("level3-4-microscope");
}

void findCell(Harness& game, const std::string& name)
{
    // The middle of the stick is read once, and every push is measured from this fixed point.
    const Vec2 stick = game.waitFor<namespaceKW::KWJoystick>().getWorldCenter();
    const Node& lens = game.waitFor("lens");
    const Node& cell = game.waitFor(name);
    game.press(stick);
    game.waitUntil("the lens to reach " + name, [&] {
        const Vec2 gap = cell.getWorldCenter() - lens.getWorldCenter();
        // Scales the gap to a length of 90 but keeps its direction. A gap of (300, 400) is 500
        // long and becomes a push of (54, 72), so the stick is pushed equally far whether the cell
        // is near or not.
        game.moveFinger(stick + gap * (kThumbReach / gap.length()));
        return gap.length() < kThumbReach;
    });
    game.release();
}

void examineBlood(Harness& game)
{
    prepareSlide(game);
    game.waitFor<Level3_4_FindBlood>();
    game.stage("level3-4-lens");
    findCell(game, "blood_2");
    game.stage("level3-4-found");
    findCell(game, "blood_1");
    findCell(game, "blood_3");
    game.stage("level3-4-all-found");
    // Finding the cells does not leave the lens by itself here; the back button does, and the
    // finish popup is awaited after it.
    game.tap("btn_back");
}

void giveMedicine(Harness& game)
{
    // The drug is tapped where it lies, and the tool carried to her next is another one, drug_u.
    tapTool(game, "drug");
    watch(game, 0.3f, "level3-5-cap");
    useTool(game, "drug_u", "level3-5-bottle");
    watch(game, 1.2f, "level3-5-pour");
    useTool(game, "spoon", "level3-5-spoon");
    watch(game, 0.75f, "level3-5-feed");
    watch(game, 2, "level3-5-well");
}

void playLevel3(Harness& game)
{
    passGuide(game, "level3-guide");
    healWounds(game);
    acceptFinish(game, "level3-1-finish");
    examinePatient(game);
    acceptFinish(game, "level3-2-finish");
    takeBlood(game);
    acceptFinish(game, "level3-3-finish");
    examineBlood(game);
    acceptFinish(game, "level3-4-finish");
    giveMedicine(game);
    watchLevelEnd(game, "level3");
}
