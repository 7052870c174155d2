/*
 * Checks how the cabinet of level 1 treats bottles brought to the vial: in turn, out of turn,
 * during a pour and just before closing. The fixture opens the cabinet afresh for each test, and
 * the pour sound serves as the count of pours that really began.
 */
#include "Levels/Level1/Level1_index.h"
#include "moves/CabinetMoves.h"
#include "moves/LevelMoves.h"
#include "support/Game.h"

using namespace engine;

namespace {

constexpr auto kPourSound = "Sounds/Level1/Filling water glass.mp3";

class Cabinet : public testing::Test {
protected:
    Cabinet()
    {
        game.start("level1");
        passGuide(game, "level1-guide");
        tapTool(game, "vial");
    }

    Game game;
};

// The recipe runs orange, purple, red, so purple and red belong to it but come too early here. Red
// is tried twice, as a refused bottle must be ready to be refused again.
TEST_F(Cabinet, SendsBackEveryBottleButTheNextOfTheRecipe)
{
    for (const char* colour : {"sky", "purple", "red", "red"}) {
        const Node& bottle = game.waitFor(colour);
        const Vec2 shelf = bottle.getWorldCenter();
        bringBottleToVial(game, colour);
        game.wait(1.2f);
        EXPECT_TRUE(bottle.isShown()) << colour;
        EXPECT_LT((bottle.getWorldCenter() - shelf).length(), 0.1f) << colour;
    }
    EXPECT_FALSE(game.heard(kPourSound));

    brewPotion(game, "level1");
    // One pour for each bottle of the recipe.
    EXPECT_EQ(game.timesHeard(kPourSound), 3);
    waitForTool(game, "foghead");
}

TEST_F(Cabinet, TakesNoSecondPourWhileOneRuns)
{
    const Vec2 orangeShelf = game.waitFor("orange").getWorldCenter();
    const Vec2 vial = game.waitFor("bigVial").getWorldCenter();
    // Let go just before the pour begins, this one enables itself again when it is home.
    const Vec2 skyShelf = game.waitFor("sky").getWorldCenter();
    game.drag(skyShelf, skyShelf + Vec2{0, 40}, 2);
    game.drag(orangeShelf, vial, 2);
    game.wait(0.4f);

    game.drag(skyShelf, vial, 2);
    game.wait(0.4f);
    game.drag(orangeShelf, vial, 2);
    bringBottleToVial(game, "purple");
    game.wait(4);
    // The orange bottle has been used up by now, so a drag from its old shelf must start nothing.
    game.drag(orangeShelf, vial, 2);
    game.wait(4);

    EXPECT_EQ(game.timesHeard(kPourSound), 1);
    EXPECT_FALSE(game.shown("orange"));
    EXPECT_TRUE(game.shown("purple"));
}

TEST_F(Cabinet, ClosedAtTheLastMomentMakesNoPotionAndStartsAfresh)
{
    for (const char* colour : {"orange", "purple", "red"})
        pourBottle(game, colour);
    game.tap("closeCabinet");
    game.wait(2);
    EXPECT_FALSE(game.shown<Level1_index>());
    EXPECT_FALSE(game.shown<KWTool>("foghead")->isEnabled());

    tapTool(game, "vial");
    game.waitFor("orange");
    // All eight are back, the three poured before closing among them.
    EXPECT_EQ(game.allShown<MoveSprite>().size(), 8u);
    game.tap("btn_map");
    EXPECT_FALSE(game.shown("btn_yes"));
}

} // namespace
