/*
 * Whacks moles and bombs and checks how each state of a hole answers a hit, from before it rises
 * until it has gone down. The tests wait for a hole of a given type and state, tap it, and read
 * score, sounds and hammer. The round at each window shape also follows the gems from the finish
 * popup to the balance in the chooser.
 */
#include "EncodedStorage.h"
#include "MiniGames/MiniGameTable.h"
#include "SavedGame.h"
#include "engine/text/BitmapLabel.h"
#include "engine/ui/Text.h"
#include "moves/ChooserMoves.h"
#include "moves/MoleMoves.h"
#include "support/Game.h"

using namespace engine;

namespace {

using MoleRound = AtEveryShape;

TEST_P(MoleRound, TenMolesAndABombPaySixteenGems)
{
    Game game({.window = GetParam()});
    // A balance to start from shows that the payout is added and not merely stored.
    SavedGame::addGems(100);
    game.start("chooser");
    chooseMiniGame(game, kMoleGame);

    EXPECT_EQ(playMoleGame(game), (MiniGameResult{.score = 50, .record = 50, .gems = 16}));
    // Read through the encoded storage and not through SavedGame, so the key and the stored form
    // are held fixed as well.
    EXPECT_EQ(getEncodedIntegerForKey("fae1fa5b6603", 0), "50");

    game.tap("btn_ok");
    const auto& balance = game.waitFor<Text>("text_gem");
    // The chooser first shows the old balance and reaches 100 + 16 within a second.
    EXPECT_EQ(balance.getString(), "100");
    game.wait(1);
    EXPECT_EQ(balance.getString(), "116");
    game.stage("chooser-after-moles");
}

INSTANTIATE_TEST_SUITE_P(, MoleRound, everyShape(), shapeName);

class MoleGame : public testing::Test {
protected:
    MoleGame()
    {
        game.start("mole");
        passTips(game, "mole");
    }

    Game game;
};

TEST_F(MoleGame, EndsWhenTheTimeIsUp)
{
    // 45 seconds of 60 steps are 2700; the game must still run after 2699 and end on the very next
    // step.
    game.step(45 * 60 - 1);
    EXPECT_FALSE(isGameOver(game));
    game.step();
    EXPECT_TRUE(isGameOver(game));
    EXPECT_EQ(shownTime(game), "00:00");
    EXPECT_EQ(waitForGameOver(game, "mole-idle"), (MiniGameResult{0, 0, 0}));
}

TEST_F(MoleGame, AMoleScoresOnceAndOnlyOnItsWayUpOrWhileUp)
{
    const MouseHole& rising = waitForHole(game, MOUSE_HOLE_CHARACTER, HOLE_APPEAR);
    // The target is not centred on the hole's position: 45 above it misses, while 75 to the right
    // and 115 below still hits.
    game.tap(rising.getPosition() + Vec2{0, 45});
    EXPECT_FALSE(game.shown("hammer"));
    game.tap(rising.getPosition() + Vec2{75, -115});
    EXPECT_TRUE(game.shown("hammer"));
    EXPECT_EQ(shownAmount(game), "+5");

    tapHole(game, rising);
    tapHole(game, waitForHole(game, MOUSE_HOLE_CHARACTER, HOLE_DISAPPEAR));
    EXPECT_EQ(shownScore(game), 5);
    // Three strikes landed and each is heard, though just the first one scored. The opening miss
    // makes no sound.
    EXPECT_EQ(game.timesHeard("MiniGames/Sounds/mouse/drum_hit.mp3"), 3);
    game.waitForNo("hammer", 0.5f);
}

TEST_F(MoleGame, AQuickSecondHitShowsItsPointsInFull)
{
    const auto isMoleUp = [](const MouseHole* hole) {
        return hole->getHoleType() == MOUSE_HOLE_CHARACTER && hole->getHoleState() == HOLE_WAIT;
    };
    const MouseHole* second = nullptr;
    // The condition itself looks for a rising mole each time, so second points to the latest one
    // when another is found to be up.
    game.waitUntil("a mole to rise beside one that is up", [&] {
        second = &waitForHole(game, MOUSE_HOLE_CHARACTER, HOLE_APPEAR);
        return std::ranges::any_of(game.allShown<MouseHole>(), isMoleUp);
    });
    whackMoles(game, 1);
    game.wait(0.35f);
    tapHole(game, *second);
    EXPECT_EQ(shownScore(game), 10);
    // The label of the first hit is on its way out after 0.35 seconds; the second hit must show it
    // nearly opaque again.
    EXPECT_GT(game.waitFor<BitmapLabel>().getOpacity(), 200);
}

TEST_F(MoleGame, AHitMoleLeavesNoGhost)
{
    const MouseHole& hole = waitForHole(game, MOUSE_HOLE_CHARACTER);
    tapHole(game, hole);
    // For 90 steps, a second and a half, the hit mole may not enter the state of going down.
    for (int frame = 0; frame < 90; ++frame) {
        game.step();
        ASSERT_NE(hole.getHoleState(), HOLE_DISAPPEAR);
    }
}

TEST_F(MoleGame, ABombCountsUntilItHasGoneDown)
{
    // A bomb that has not come up yet does nothing, and the game goes on to score.
    tapHole(game, waitForHole(game, MOUSE_HOLE_BOMB, HOLE_NORMAL));
    EXPECT_FALSE(game.heard("MiniGames/Sounds/mouse/bomb.mp3"));
    whackMoles(game, 1);
    EXPECT_EQ(shownScore(game), 5);

    tapHole(game, waitForHole(game, MOUSE_HOLE_BOMB, HOLE_DISAPPEAR));
    EXPECT_TRUE(game.heard("MiniGames/Sounds/mouse/bomb.mp3"));
    game.wait(1.5f);
    // Once the bomb has gone off no hole takes a hit and the pause button opens nothing, although
    // the popup is still to come.
    for (const MouseHole* hole : game.allShown<MouseHole>())
        tapHole(game, *hole);
    EXPECT_FALSE(game.shown("hammer"));
    game.tap("btn_pause");
    EXPECT_FALSE(game.shown("btn_restart"));
    EXPECT_FALSE(isGameOver(game));
    game.wait(0.5f);
    EXPECT_TRUE(isGameOver(game));
}

} // namespace
