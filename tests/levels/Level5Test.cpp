/*
 * Plays the make-up level and checks what is painted, worn and marked against what was chosen.
 * Painted areas are judged by pixels, comparing a canvas with the target picture of the chosen
 * colour, while lens and lashes are judged by the display index of their bone. Other tests look at
 * the tool strip and its item panel: which touches open it, when a tool may leave the table and
 * when a drag turns the page. Unlike a fixture derived from the game, the one here holds it as a
 * member and passes it to the shared moves.
 */
#include "FrontEnd/MapScene.h"
#include "LevelFramework/FinishLayer.h"
#include "Levels/Level5/PaintNodes.h"
#include "SavedGame.h"
#include "Sounds.h"
#include "engine/armature/Armature.h"
#include "engine/core/Format.h"
#include "moves/Level5Moves.h"
#include "moves/MapMoves.h"
#include "support/Game.h"
#include "tools/ToolPageControl.h"

using namespace engine;

namespace {

/// The share of a target's visible pixels that the canvas of that name shows in the target's own colour.
float likeness(Harness& game, const std::string& canvas, int colour)
{
    const Image painted = game.waitFor<ScribbleNode>(canvas).getCanvas()->read();
    // The canvas name serves as both folder and file name: "lips" with colour 3 loads
    // Levels/Level5/lips/lips3.png.
    const Image target = *Image::load(format("Levels/Level5/%s/%s%d.png", canvas.c_str(), canvas.c_str(), colour));
    EXPECT_EQ(painted.getSize(), target.getSize());

    const auto apart = [](Color a, Color b) {
        // The channel that differs most decides, opacity included, so a faint stroke in the right
        // colour is not alike.
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
    };
    float visible = 0, alike = 0;
    // Both pictures are walked in step, which is why their sizes must match. Pixels with an
    // opacity of 60 or less are left out: if 150 of 200 visible pixels differ by less than 24, the
    // result is 0.75. The target needs at least one visible pixel.
    for (const Color* pixel = painted.pixels().data(); const Color wanted : target.pixels()) {
        visible += wanted.a > 60;
        alike += wanted.a > 60 && apart(*pixel, wanted) < 24;
        ++pixel;
    }
    return alike / visible;
}

// A class of its own gives the suite its name; the window shapes are attached further down.
class Level5Play : public AtEveryShape {};

TEST_P(Level5Play, IsPlayedFromTheMapAndBack)
{
    Game game({.window = GetParam()});
    SavedGame::recordFinishedLevel(4);
    game.start("map");
    enterLevel(game, 5);
    EXPECT_EQ(game.music(), "Sounds/Public/bgm_ingame3.mp3");
    playLevel5(game);

    EXPECT_EQ(game.timesHeard(sounds::kMagic), 6) << "a sparkle for each choice and each covered area";
    EXPECT_EQ(game.timesHeard("Sounds/Public/coinend.mp3"), 6) << "a tick for each task";
    EXPECT_EQ(SavedGame::progress(), 5);
}

INSTANTIATE_TEST_SUITE_P(Windows, Level5Play, everyShape(), shapeName);

class Level5Test : public testing::Test {
protected:
    // Each test begins with the guide passed and the strip on its first page.
    Level5Test()
    {
        game.start("level5");
        passGuide(game, "level5-guide");
    }

    /// Taps a tool, and waits until taps count again.
    void toggle(const std::string& tool)
    {
        tapTool(game, tool);
        game.wait(0.55f);
    }
    void paint(const KWTool& tool, float share = 1)
    {
        // A share below 1 leaves part of the area bare. The release afterwards frees the hand for
        // the next tool.
        scribbleWith(game, tool, share);
        game.release();
    }
    // The marker is a child of the item it marks, so the parent's name tells which one. No marker
    // gives an empty name.
    std::string markedItem() { return game.shown("marker") ? game.shown("marker")->getParent()->getName() : ""; }
    Bone& bone(const std::string& name) { return *game.waitFor<Armature>().getBone(name); }

    Game game;
};

TEST_F(Level5Test, SheWearsWhatWasChosenAndTheSixthTaskHidesSkip)
{
    EXPECT_EQ(bone("eyelash").getDisplay()->getOpacity(), 0);
    EXPECT_TRUE(game.shown("btn_skip"));
    makeUp(game, {.lens = 8, .eyeliner = 3, .eyeshadow = 7, .lashes = 5, .blush = 4, .lipstick = 6});

    // The lenses are stored in reverse, so the eighth has index 0. The lashes run forwards, so the
    // fifth has index 4.
    EXPECT_EQ(bone("eyeball").getDisplayIndex(), 0);
    EXPECT_EQ(bone("eyelash").getDisplayIndex(), 4);
    EXPECT_EQ(bone("eyelash").getDisplay()->getOpacity(), 255);
    // Allows 5 percent for edges that the strokes blend differently.
    for (const auto& [canvas, colour] : {std::pair{"eyeline", 3}, {"eyeshadow", 7}, {"blush", 4}, {"lips", 6}})
        EXPECT_GT(likeness(game, canvas, colour), 0.95f) << canvas;
    EXPECT_FALSE(game.shown("btn_skip"));
    EXPECT_TRUE(game.heard(sounds::kRub));
}

TEST_F(Level5Test, ANewColourChangesOnlyWhatItTouchesAndOnlyACoveredAreaSparkles)
{
    swipeStrip(game, 5);
    paint(lipstick(game, 3), 0.3f);
    // A stroke is wider than its path, so 0.3 of the way colours roughly half of the lips. That is
    // not enough for a sparkle.
    EXPECT_NEAR(likeness(game, "lips", 3), 0.5f, 0.2f);
    EXPECT_EQ(game.timesHeard(sounds::kMagic), 0);

    paint(lipstick(game, 3));
    EXPECT_EQ(game.timesHeard(sounds::kMagic), 1);
    // The lips are covered already, but a stroke that misses them must not sparkle again.
    game.drag(lipstick(game, 3).getWorldCenter(), {40, 300});
    EXPECT_EQ(game.timesHeard(sounds::kMagic), 1) << "that stroke never reached her lips";

    swipeStrip(game, 1);
    // The new colour replaces the old one only where it touches, so both are found in part. It
    // sparkles although it covers only a part, because the lips as a whole were covered before.
    paint(lipstick(game, 8), 0.3f);
    EXPECT_NEAR(likeness(game, "lips", 8), 0.5f, 0.2f);
    EXPECT_NEAR(likeness(game, "lips", 3), 0.4f, 0.2f);
    EXPECT_EQ(game.timesHeard(sounds::kMagic), 2);
}

TEST_F(Level5Test, OneSweepOverEachLidCoversTheEyeshadowEvenWhileSheBlinks)
{
    swipeStrip(game, 2);
    game.tap("palette");
    game.wait(0.55f);
    const KWTool& brush = pickUpTool(game, "shadowbrush");
    const Rect lids = brush.getBoneRect("eyeshadow");
    auto& face = game.waitFor<Armature>();
    // Holds the animation in a blink. The check below makes sure of it: the eyeline is turned
    // upside down when the lids are down.
    face.goToFrame(176);
    face.pause();
    ASSERT_LT(bone("eyeline").getDisplay()->getTransformToWorld().yAxis.y, 0) << "her eyes are shut";

    // The points are fractions of the box around both lids, from 0.08 near one side to 0.92 near
    // the other, in a single pass.
    for (const Vec2 point :
         {Vec2{0.08f, 0.5f}, Vec2{0.27f, 0.55f}, Vec2{0.5f, 0.45f}, Vec2{0.73f, 0.55f}, Vec2{0.92f, 0.5f}})
        bringTipTo(game, brush, lids.at(point));
    game.release();
    EXPECT_TRUE(game.heard(sounds::kMagic));
}

TEST_F(Level5Test, AToolStaysOnTheTableUntilItsPanelHasOpened)
{
    const auto followsFinger = [&](const std::string& name) {
        const KWTool& tool = pickUpTool(game, name);
        // A tool in the hand has lent its sprite to another parent. This is read before the
        // release, which gives the sprite back.
        const bool inHand = tool.useSprite->getParent() != &tool;
        game.release();
        return inHand;
    };
    toggle("contactlen");
    // The lens tool only opens its panel and stays on the table even then.
    EXPECT_FALSE(followsFinger("contactlen"));

    swipeStrip(game, 1);
    EXPECT_FALSE(isItemPanelIn(game));
    EXPECT_FALSE(followsFinger("eyeliner"));
    // The second tap comes after 0.3 seconds, while the panel is still opening. If it counted, it
    // would close the panel again.
    for (const float pause : {0.3f, 0.55f}) {
        game.tap("eyeliner");
        game.wait(pause);
    }
    EXPECT_TRUE(isItemPanelIn(game)) << "a double tap counts once";
    EXPECT_TRUE(followsFinger("eyeliner"));
    toggle("eyeliner");
    EXPECT_FALSE(isItemPanelIn(game));
    EXPECT_FALSE(followsFinger("eyeliner"));

    swipeStrip(game, 1);
    const Vec2 palette = game.waitFor("palette").getWorldCenter();
    // The touch begins on the palette but ends 300 points above it, so it is no tap and the brush
    // stays put.
    game.drag(palette, palette + Vec2{0, 300});
    game.wait(0.55f);
    EXPECT_FALSE(followsFinger("shadowbrush")) << "the touch ended beside the palette";
    // The palette opens the panel and the brush closes it. The second round shows that this can be
    // repeated.
    for (int round = 0; round < 2; ++round) {
        game.tap(palette);
        game.wait(0.55f);
        EXPECT_TRUE(followsFinger("shadowbrush"));
        toggle("shadowbrush");
        EXPECT_FALSE(followsFinger("shadowbrush"));
    }
}

TEST_F(Level5Test, ASwipeMayBeginOnAToolThatStaysOnTheTable)
{
    const auto& strip = game.waitFor<ToolPageControl>();
    const auto dragTool = [&](const std::string& name, Vec2 by) {
        const Vec2 start = waitForTool(game, name).getWorldCenter();
        game.drag(start, start + by);
        // Gives the strip time to settle before its page is read.
        game.wait(0.35f);
        return strip.getCurPageIndex();
    };
    toggle("contactlen");
    EXPECT_EQ(dragTool("contactlen", {-200, 0}), 1);
    EXPECT_FALSE(isItemPanelIn(game));
    // This drag goes mostly upwards, so the page must stay. Below, the panel is open and the tool
    // is in the hand, so even a level drag must not turn it.
    EXPECT_EQ(dragTool("eyeliner", {-150, 400}), 1) << "that was meant for her eye";
    toggle("eyeliner");
    EXPECT_EQ(dragTool("eyeliner", {-200, 0}), 1) << "it was in the hand";
}

TEST_F(Level5Test, AHandShowsWhatOpensThePanelUntilThatTaskIsDone)
{
    const auto hintOn = [&](const std::string& name) {
        const Node& opener = game.waitFor(name);
        const Node* hand = opener.getParent()->getChildByName("tapHint");
        // The hand is a sibling of the opener, not its child, so its position is checked as well.
        return hand->isShown() && opener.containsWorldPoint(hand->getWorldCenter());
    };
    game.waitUntil("the hand to appear", [&] { return game.waitFor("tapHint").getOpacity() == 255; });
    EXPECT_TRUE(hintOn("contactlen"));
    // The hint goes while the panel is open, and once something has been chosen it does not return
    // after closing.
    toggle("contactlen");
    EXPECT_FALSE(hintOn("contactlen"));
    chooseItem(game, 1);
    toggle("contactlen");
    EXPECT_FALSE(hintOn("contactlen"));
    swipeStrip(game, 2);
    // Here the palette opens the panel, so the hand points to it and not to the brush.
    EXPECT_TRUE(hintOn("palette"));
}

TEST_F(Level5Test, ImpatientTapsAndSwipesLeaveEveryToolUsable)
{
    const Vec2 dots{320, 45};
    // Goes through the pages in one direction and then back.
    for (const float way : {-200.f, 200.f}) {
        for (int page = 0; page < 6; ++page) {
            for (const float x : {320.f, 420.f, 200.f, 420.f}) {
                game.tap(Vec2{x, 150});
                game.tap(Vec2{580, 700});
                // The pause grows from 0 to 15 frames with the page, so the taps hit the
                // animations at different moments.
                game.step(page * 3);
            }
            game.drag(dots, dots + Vec2{way, 0}, 2);
        }
    }
    game.wait(0.6f);
    makeUp(game);
    // No choices were given, so these colours are the ones makeUp takes by itself.
    for (const auto& [canvas, colour] : {std::pair{"eyeline", 6}, {"eyeshadow", 4}, {"blush", 1}, {"lips", 2}})
        EXPECT_GT(likeness(game, canvas, colour), 0.95f) << canvas;
}

TEST_F(Level5Test, TheMarkerAlwaysShowsTheColourThatIsPainted)
{
    swipeStrip(game, 1);
    toggle("eyeliner");
    // The first item is marked without a choice, so painting straight away uses colour 1, as the
    // blush shows below.
    EXPECT_EQ(markedItem(), "items_1");
    chooseItem(game, 7);
    toggle("eyeliner");
    toggle("eyeliner");
    EXPECT_EQ(markedItem(), "items_7");
    // Reopening must also scroll the list far enough for the seventh item to be seen.
    EXPECT_TRUE(game.waitFor("ScrollView").containsWorldPoint(game.waitFor("marker").getWorldCenter()));
    paint(waitForTool(game, "eyeliner"));
    EXPECT_GT(likeness(game, "eyeline", 7), 0.95f);

    swipeStrip(game, 2);
    toggle("lasher");
    // The lashes have no preset, so nothing is marked before a choice.
    EXPECT_EQ(markedItem(), "");

    swipeStrip(game, 1);
    toggle("blushbrush");
    EXPECT_EQ(markedItem(), "items_1");
    EXPECT_TRUE(game.shown("items_4") && !game.shown("items_5"));
    paint(waitForTool(game, "blushbrush"));
    EXPECT_GT(likeness(game, "blush", 1), 0.95f);
}

TEST_F(Level5Test, ThePanelWorksAgainAfterTheFinishPopupIsClosed)
{
    toggle("contactlen");
    // Two ways lead to the popup: the done button, and skipping with a confirmation. The panel has
    // to survive both.
    for (int item = 1; const auto& buttons : {std::vector{"btn_done"}, std::vector{"btn_skip", "btn_yes"}}) {
        for (const char* button : buttons)
            game.tap(button);
        EXPECT_FALSE(game.shown("ScrollView"));
        auto& popup = game.waitFor<FinishLayer>();
        game.waitUntil("the popup's buttons", [&] { return popup.uiRoot->isEnabled(); });
        // Nothing was chosen before the first popup. By the second, item 1 has been, so only then
        // is the first task ticked.
        EXPECT_EQ(game.shown("icon_done_1") != nullptr, item > 1);
        game.tap("btn_close");

        chooseItem(game, item);
        // Lenses are indexed backwards: item 1 gives 7 and item 2 gives 6. The item is raised here
        // for the next round.
        EXPECT_EQ(bone("eyeball").getDisplayIndex(), 8 - item++);
    }
}

TEST_F(Level5Test, PlayingAgainKeepsHigherProgress)
{
    SavedGame::recordFinishedLevel(6);
    // Ends the level with no task done; the 6 stored before must not drop to 5.
    game.tap("btn_done");
    watchLevelEnd(game, "level5-bare");
    EXPECT_EQ(SavedGame::progress(), 6);
}

TEST(Level5Damaged, WithoutItsToolTableThePlayerIsBackOnTheMap)
{
    Game game;
    game.loseResource("Levels/Level5/level5_tools.csv");
    game.start("level5");
    // Nothing is tapped: the level has to give up by itself, report an error and store no
    // progress.
    game.waitFor<MapScene>();
    EXPECT_FALSE(game.takeErrors().empty());
    EXPECT_EQ(SavedGame::progress(), 0);
}

TEST(Level5Interrupted, BySkippingWhichStillFinishesTheLevel)
{
    // The extra 5 is the progress expected after the skip, since this level counts as finished
    // even then. The test for leaving passes none.
    expectCleanInterruptions(5, Interruption::Skip, playLevel5, 5);
}

TEST(Level5Interrupted, ByLeaving)
{
    expectCleanInterruptions(5, Interruption::Leave, playLevel5);
}

} // namespace
