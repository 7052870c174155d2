/*
 * Plays the sorting game through swipes and checks its pay, how it judges a swipe, how its column
 * moves up and when its boxes open. The round runs once for each window shape and enters through
 * the chooser; the other tests start the game directly and pass its tips before they touch a toy.
 */
#include "MiniGames/MiniGameTable.h"
#include "SavedGame.h"
#include "layers/VisibleRect.h"
#include "moves/ChooserMoves.h"
#include "moves/SortingMoves.h"
#include "support/Game.h"

#include <set>

using namespace engine;

namespace {

constexpr auto kWrongSound = "MiniGames/Sounds/Sort/wrong.mp3";

using SortingRound = AtEveryShape;

TEST_P(SortingRound, TwentyToysPayFortyGems)
{
    Game game({.window = GetParam()});
    game.start("chooser");
    chooseMiniGame(game, kSortingGame);
    EXPECT_EQ(playSortingGame(game), (MiniGameResult{.score = 100, .record = 100, .gems = 40}));
    collectGems(game);
    EXPECT_EQ(SavedGame::gemBalance(), 40);
    EXPECT_EQ(SavedGame::highScore(kSortingGame), 100);
}

INSTANTIATE_TEST_SUITE_P(, SortingRound, everyShape(), shapeName);

class SortingGame : public testing::Test {
protected:
    SortingGame()
    {
        game.start("sorting");
        passTips(game, "sorting");
    }

    Game game;
};

TEST_F(SortingGame, AWrongSwipeShakesTheToyAndCostsNothing)
{
    const Armature* toy = toysInColumn(game).front();
    const auto [x, y] = swipeToBox(game);
    swipe(game, {std::copysign(10.f, x), y}); // Too steep to be judged.
    EXPECT_FALSE(toy->isPlaying());

    // A level swipe is wrong even towards the box's side, so both directions must match; the right
    // swipe at the end needs a y of only -1.
    for (const Vec2 wrong : {Vec2{-x, y}, {x, -y}, {-x, -y}, {x, 0}, {-x, 0}})
        swipe(game, wrong);
    EXPECT_EQ(game.timesHeard(kWrongSound), 5);
    EXPECT_TRUE(toy->isPlaying());
    EXPECT_EQ(toysInColumn(game).front(), toy);
    EXPECT_EQ(shownScore(game), 0);

    swipe(game, {std::copysign(11.f, x), -1});
    EXPECT_EQ(shownScore(game), 5);
}

TEST_F(SortingGame, OneTouchJudgesOneToy)
{
    game.press(VisibleRect::center());
    game.slideFinger(game.finger() + swipeToBox(game), 30);
    // The finger has not been lifted, so this second slide, though right for the toy now in front,
    // must neither score nor sound wrong.
    game.slideFinger(VisibleRect::center() + swipeToBox(game), 30);
    EXPECT_EQ(shownScore(game), 5);
    EXPECT_FALSE(game.heard(kWrongSound));
}

TEST_F(SortingGame, SwipesFasterThanTheColumnLeaveItInItsRows)
{
    for (int sorted = 0; sorted < 10; ++sorted)
        swipe(game, swipeToBox(game));
    game.wait(0.3f);
    EXPECT_EQ(shownScore(game), 50);
    const auto toys = toysInColumn(game);
    ASSERT_EQ(toys.size(), 4u);
    float y = 297;
    for (const Armature* toy : toys) {
        // The exchange returns the old y and raises it by a row, so the toys are expected at 297,
        // 497, 697 and 897.
        EXPECT_LT((toy->getPosition() - Vec2{320, std::exchange(y, y + 200)}).length(), 0.1f);
        EXPECT_EQ(toy->getOpacity(), kOpaque);
    }
}

TEST(SortingBoxes, OpenAfterSixAndThirteenSortsOnceEveryOpenBoxHasHadAToy)
{
    std::set<std::string> firstBoxes;
    bool aBoxWasLate = false;
    // Seeds are tried until chance has given both a late box and two different first boxes, in at
    // most 99 games.
    for (std::uint32_t seed = 1; seed < 100 && (!aBoxWasLate || firstBoxes.size() < 2); ++seed) {
        Game game({.seed = seed});
        game.start("sorting");
        passTips(game, "sorting");
        firstBoxes.insert(openBoxes(game).back()->getName());
        std::set<std::string> seen;
        std::size_t open = 2;
        for (int sorted = 0; sorted <= 16; ++sorted, sortToys(game, 1)) {
            for (const Armature* toy : toysInColumn(game))
                seen.insert(toy->getName());
            // The third box is due from 6 sorts and the fourth from 13, but it waits until the
            // column has shown as many kinds as there are open boxes: after 6 sorts with one kind
            // seen, two stay open.
            const bool due = open < 4 && sorted >= (open == 2 ? 6 : 13);
            if (due && seen.size() == open)
                ++open;
            else if (due)
                aBoxWasLate = true;
            ASSERT_EQ(openBoxes(game).size(), open) << "seed " << seed << ", sort " << sorted;
        }
    }
    EXPECT_TRUE(aBoxWasLate);
    EXPECT_GT(firstBoxes.size(), 1u);
}

} // namespace
