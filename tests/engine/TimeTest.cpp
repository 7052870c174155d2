/*
 * Checks timers and actions by the number of the frame in which they fire, at 60 frames a second
 * counted from the start of the test. Callbacks note the frame, the harness advances time, and the
 * notes are compared with whole numbers, so a drift of one frame shows.
 */
#include "engine/actions/Actions.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

struct TimeTest : testing::Test, Harness {
    Node* node = show(Node::create());
    std::vector<int> steps;

    std::function<void()> noteStep()
    {
        return [this] { steps.push_back(static_cast<int>(Clock::get().step())); };
    }
};

TEST_F(TimeTest, TimersAndRepeatedActionsNeverDrift)
{
    int seconds = 0, tenths = 0, fast = 0;
    node->every(1, "second", [&] { EXPECT_EQ(Clock::get().step(), 60 * ++seconds); });
    node->every(0.01f, "fast", [&] { ++fast; });
    node->run(forever(sequence(delay(0.1f), call([&] { EXPECT_EQ(Clock::get().step(), 6 * ++tenths); }))));
    wait(600);
    // A timer fires at most once a frame, so the one of 0.01 s gives 600 * 60 = 36000 calls and
    // not 60000.
    EXPECT_THAT((std::array{seconds, tenths, fast}), ElementsAre(600, 6000, 36000));
}

TEST_F(TimeTest, ATimerMayReplaceItselfWhileItFires)
{
    node->every(0.5f, "key", [&] {
        // The new timer takes the key of the one that is firing and ends its repetition: frame 30,
        // then 30 + 60 = 90, and nothing more.
        node->after(1, "key", noteStep());
        noteStep()();
    });
    wait(5);
    EXPECT_THAT(steps, ElementsAre(30, 90));
    EXPECT_FALSE(node->hasTimer("key"));
}

TEST_F(TimeTest, WorkGivenOutsideTheSceneStartsOnEntering)
{
    const Ref outside = Node::create();
    outside->after(1, "timer", noteStep());
    outside->runAfter(0.5f, noteStep());
    wait(2);
    show(outside.get());
    wait(2);
    // The 2 s outside the scene do not count: the node enters at frame 120, and the delays of 30
    // and 60 frames start there.
    EXPECT_THAT(steps, ElementsAre(150, 180));
}

TEST_F(TimeTest, TimersAndActionsPauseSeparately)
{
    node->after(1, "timer", noteStep());
    node->runAfter(1, noteStep());
    node->setTimersPaused(true);
    wait(2);
    node->setTimersPaused(false);
    wait(2);
    EXPECT_THAT(steps, ElementsAre(60, 180));
}

TEST_F(TimeTest, MovesThatRunAtOnceAddUp)
{
    node->run(moveBy(1, {100, 0}));
    wait(0.5f);
    node->run(moveBy(1, {0, 40}, ease::bounceOut));
    node->run(jumpBy(0.8f, {10, 0}, 20, 2));
    wait(1);
    // Each action adds only its own change. The jump's height is back at 0 when it ends, so the
    // sum is 100 + 10 across and 40 up.
    EXPECT_TRUE(isNear(node->getPosition(), {110, 40}));
}

TEST_F(TimeTest, ASequenceWaitsForTheLongestOfAGroupAndCarriesLeftoverTime)
{
    node->run(sequence(repeat(4, together(scaleBy(0.11f, 2), rotateBy(0.125f, 10))), call(noteStep())));
    wait(1);
    // Each round lasts 0.125 s, or 7.5 frames. Carrying the rest over gives 30 frames for four
    // rounds, whereas rounding each up to 8 would give 32.
    EXPECT_THAT(steps, ElementsAre(30));
    EXPECT_FLOAT_EQ(node->getScaleX(), 16);
    EXPECT_FLOAT_EQ(node->getRotation(), 40);
}

TEST_F(TimeTest, AfterRemovingItselfOnlyInstantActionsStillRun)
{
    const Ref kept = node;
    // The move takes time, however little, so it does not run once the node is removed, and the
    // call behind it is never reached.
    node->run(sequence(delay(0.01f), removeSelf(), call(noteStep()), moveBy(0.001f, {5, 5}), call(noteStep())));
    wait(1);
    EXPECT_THAT(steps, ElementsAre(1));
    EXPECT_EQ(node->getPosition(), Vec2{});
}

TEST_F(TimeTest, RemovingANodeEndsTheWorkOfItsSubtreeAndItCanComeBack)
{
    const Ref kept = node;
    Node* child = Node::create();
    node->addChild(child);
    child->every(1, "timer", noteStep());
    child->runAfter(1, noteStep());
    node->removeFromParent();
    step();
    show(node);
    child->runAfter(2, noteStep());
    wait(3);
    // The node returns after frame 1 and the new delay takes 120 frames. The earlier timer and
    // action are gone for good.
    EXPECT_THAT(steps, ElementsAre(121));
}

TEST_F(TimeTest, ANodeDroppedInItsOwnCallbackLivesToTheEndOfTheFrame)
{
    const Weak watched = node;
    node->after(0, "drop", [&] {
        node->removeFromParent();
        // The parent has let go of the node, yet it must outlive its running callback. It is gone
        // once the step is over.
        EXPECT_TRUE(watched.get());
    });
    step();
    EXPECT_FALSE(watched.get());
}

} // namespace
