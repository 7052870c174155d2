/*
 * Follows scenes, nodes, notifications, callbacks and background loads through their lives, mostly
 * by comparing a text that they write as things happen. Requests to the director take effect in a
 * later frame, so the scene tests ask first, let the harness run and then read the diary. The
 * order of entries is part of what is checked. The remaining tests cover the mapping of points,
 * and calls that change or remove their own receivers.
 */
#include "engine/actions/Actions.h"
#include "engine/core/BackgroundLoader.h"
#include "engine/core/Callback.h"
#include "engine/scene/Director.h"
#include "engine/scene/Notifications.h"
#include "support/Harness.h"

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

using namespace engine;

namespace {

/// Writes its life into a diary: "+a" on entering, "a!" once faded in, "-a" on exit and "~a" when destroyed.
class Diarist : public Node {
public:
    Diarist(std::string& diary, std::string name) : diary_(diary) { setName(std::move(name)); }
    ~Diarist() override { diary_ += " ~" + getName(); }

private:
    void onEnter() override { diary_ += " +" + getName(); }
    void onEnterTransitionFinished() override { diary_ += " " + getName() + "!"; }
    void onExit() override { diary_ += " -" + getName(); }

    std::string& diary_;
};

struct SceneTest : testing::Test {
    // Declared before the harness and therefore destroyed after it: nodes that die with the
    // harness can still write here.
    std::string diary;
    Harness harness;
    Director& director = Director::get();

    SceneTest()
    {
        director.run(scene("a"));
        // Drops the entries of the first scene, so that each test starts with an empty diary.
        diary.clear();
    }
    Scene* scene(const char* name) { return Scene::holding(make<Diarist>(diary, name)); }
    std::string after(float seconds)
    {
        harness.wait(seconds);
        // Reading also empties the diary, so each expectation covers only the time since the last
        // one.
        return std::exchange(diary, {});
    }
};

TEST_F(SceneTest, TheIncomingSceneEntersWhenAFadeStartsAndTheOutgoingExitsWhenItEnds)
{
    Scene* first = director.getRunningScene();
    director.replaceScene(scene("b"), 1);
    EXPECT_EQ(diary, "");
    EXPECT_EQ(after(0.4f), " +b");
    // The fade lasts 1 s and changes the visible scene halfway: at 0.4 s it is the old one, at 0.6
    // s no longer. Both scenes have been entered in between.
    EXPECT_EQ(director.getVisibleScene(), first);
    EXPECT_EQ(after(0.2f), "");
    EXPECT_NE(director.getVisibleScene(), first);
    EXPECT_EQ(after(0.5f), " -a b! ~a");

    harness.show(make<Diarist>(diary, "late"));
    // The scene has already faded in, so a node added now gets both calls at once.
    EXPECT_EQ(diary, " +late late!");
}

TEST_F(SceneTest, APushedOverSceneKeepsItsActionsForAfterThePop)
{
    Node* mover = harness.show(Node::create());
    mover->run(moveBy(1, {60, 0}));
    director.pushScene(scene("b"));
    EXPECT_EQ(after(5), " -a +b b!");
    // The push takes hold one frame after the request. In that frame the mover covers 60 / 60 = 1
    // unit, and then it stands still for the 5 s.
    EXPECT_TRUE(isNear(mover->getPosition(), {1, 0}));
    director.popScene();
    EXPECT_EQ(after(1), " -b +a a! ~b");
    EXPECT_TRUE(isNear(mover->getPosition(), {60, 0}));

    // With a single scene left there is nothing to go back to, so the pop does nothing, and
    // neither does a replacement by null.
    director.popScene();
    director.replaceScene(nullptr);
    EXPECT_EQ(after(1), "");
}

TEST_F(SceneTest, TheLastReplacementWins)
{
    director.replaceScene(scene("b"), 1);
    director.replaceScene(scene("c"), 1);
    // "b" was replaced before any frame ran, so it is destroyed without having entered.
    EXPECT_EQ(after(0.7f), " +c ~b");
    director.replaceScene(scene("d"), 1);
    harness.step();
    director.pushScene(scene("e"));
    // "c" is replaced while still fading in, so it exits without "c!", while "a" stays until the
    // fade to "d" ends. The push made during that fade is dropped, and "e" dies without entering.
    EXPECT_EQ(after(2), " -c +d ~c ~e -a d! ~a");
}

TEST_F(SceneTest, AReplacementCancelsAPushThatIsStillFadingIn)
{
    director.pushScene(scene("b"), 1);
    harness.wait(0.2f);
    director.replaceScene(scene("c"));
    harness.step();
    // The replacement took the place of the pushed scene and of the one below it, so this pop
    // finds nothing to return to and "c" stays.
    director.popScene();
    harness.step();
    EXPECT_TRUE(harness.shown("c"));
    for (const char* gone : {"~a", "~b"})
        EXPECT_NE(diary.find(gone), diary.npos) << gone;
}

TEST(NodeTest, PointsMapThroughAnchorScaleAndClockwiseRotation)
{
    Harness harness;
    Node* parent = harness.show(Node::create());
    parent->setContentSize({100, 50});
    parent->setAnchor(anchor::kCenter);
    parent->setPosition({300, 400});
    parent->setScale(2);
    parent->setRotation(90);

    // The point is 50 right of the centre. Scale makes that 100, and a clockwise quarter turn
    // points it down, from 400 to 300.
    EXPECT_TRUE(isNear(parent->toWorld({100, 25}), {300, 300}));
    EXPECT_TRUE(isNear(parent->toLocal({350, 400}), {50, 50}));
    // Doubled and turned, the box is 100 wide and 200 high around (300, 400).
    EXPECT_TRUE(isNear(parent->getWorldBox().origin, {250, 300}));
    parent->setScale(0);
    // At scale 0 there is no way back from world to local points, so not even the centre counts as
    // inside.
    EXPECT_FALSE(parent->containsWorldPoint({300, 400}));
}

TEST(NodeTest, TurnsAreExactAtRightAnglesAndCloseToTheSineAndCosineElsewhere)
{
    struct Turn {
        float degrees;
        Vec2 direction;
    };
    for (const auto& [degrees, direction] :
         {Turn{0, {1, 0}}, Turn{90, {0, 1}}, Turn{-90, {0, -1}}, Turn{180, {-1, 0}}, Turn{270, {0, -1}},
          Turn{-540, {-1, 0}}, Turn{3600, {1, 0}}, Turn{9e8f, {1, 0}}}) {
        EXPECT_EQ(Vec2::towards(degrees), direction) << degrees;
    }
    float worst = 0;
    for (double degrees = -1000; degrees <= 1000; degrees += 0.37) {
        const Vec2 direction = Vec2::towards(static_cast<float>(degrees));
        // Uses the angle as rounded to float, the same value that the tested function gets, so
        // that this rounding does not count as its error.
        const double radians = static_cast<float>(degrees) * std::numbers::pi / 180;
        worst = std::max({worst, std::abs(direction.x - static_cast<float>(std::cos(radians))),
                          std::abs(direction.y - static_cast<float>(std::sin(radians)))});
    }
    EXPECT_LT(worst, 2e-7f);
    EXPECT_TRUE(std::isnan(Vec2::towards(NAN).x));
}
TEST(NotificationsTest, RemovedAndDestroyedObserversAreNotCalled)
{
    Harness harness;
    Notifications& centre = Notifications::get();
    Node* first = harness.show(Node::create());
    Node* second = harness.show(Node::create());
    std::string heard;
    centre.observe(Node::create(), "news", [&](const Value&) { heard += "orphan "; });
    centre.observe(first, "news", [&](const Value& value) {
        heard += std::get<std::string>(value);
        // Removes the second observer while the post is under way. It must be skipped although it
        // was registered when the post began.
        centre.stopObserving(second, "news");
    });
    centre.observe(second, "news", [&](const Value&) { heard += " second"; });
    // Nothing holds the first observer's node, so it is gone after this step.
    harness.step();

    centre.post("other");
    centre.post("news", std::string("first"));
    EXPECT_EQ(heard, "first");
}

TEST(CallbackTest, MayClearItselfWhileItRuns)
{
    std::string result;
    Callback<void()> callback;
    callback = [&, text = std::string(100, 'x')] {
        // Assigning null must not destroy the running closure yet, since the next line reads the
        // captured text. The second call below finds the callback empty and does nothing.
        callback = nullptr;
        result += text;
    };
    callback();
    callback();
    EXPECT_EQ(result, std::string(100, 'x'));
}

TEST(BackgroundLoaderTest, FinishesOnceInOrderAndInALaterFrame)
{
    Harness harness;
    BackgroundLoader& loader = BackgroundLoader::get();
    std::string order;
    std::thread::id worker;
    loader.submit([&] { worker = std::this_thread::get_id(); },
                  [&] {
                      order += 'a';
                      // A load submitted from a finishing one waits for a later frame: the first
                      // step gives "ab" and "c" follows.
                      loader.submit(nullptr, [&] { order += 'c'; });
                  });
    loader.submit(nullptr, [&] { order += 'b'; });
    EXPECT_EQ(order, "");
    harness.step();
    EXPECT_EQ(order, "ab");
    harness.step(5);
    EXPECT_EQ(order, "abc");
    EXPECT_NE(worker, std::this_thread::get_id());
}

TEST(BackgroundLoaderTest, AStopStillRunsLastingWorkThatNoThreadHadBegun)
{
    using namespace std::chrono_literals;
    Harness harness;
    BackgroundLoader& loader = BackgroundLoader::get();
    std::promise<void> open;
    const std::shared_future<void> gate = open.get_future().share();
    // More loads than the loader has threads wait at the gate, so that what comes next is begun by none of them.
    for (int busy = 0; busy < 8; ++busy)
        loader.submit([gate] { gate.wait(); }, [] {});
    std::atomic<bool> written = false;
    loader.submitLasting([&] { written = true; }, [] {});

    // Stopping runs in a thread of its own because this one still has to open the gate. The pause
    // makes it likely that the stop has begun while all the loads are still held.
    std::thread stopping([&] { loader.stop(); });
    std::this_thread::sleep_for(50ms);
    open.set_value();
    stopping.join();
    EXPECT_TRUE(written);
}

} // namespace
