/*
 * Feeds touches and back key presses through the harness or straight into Input, and has listeners
 * append a letter or sign to one shared string. The string then shows who heard what and in which
 * order. The tests cover the order of listeners, a second finger, removal during dispatch and
 * scene fades.
 */
#include "engine/scene/Input.h"
#include "engine/scene/Director.h"
#include "support/Harness.h"

using namespace engine;

namespace {

struct InputTest : testing::Test {
    std::string heard;
    Harness harness;

    /// A node that notes its name when a touch begins, and "~", "." or "x" when it moves, ends or is cancelled.
    Node* listener(Node& parent, int z, char name, bool swallows = false)
    {
        Node* node = Node::create();
        parent.addChild(node, z);
        // The comma expression appends the sign and then returns true, with which a listener
        // accepts the touch when it begins.
        const auto note = [this](char sign) { return [=, this](const Touch&) { return heard += sign, true; }; };
        node->addTouchListener({note(name), note('~'), note('.'), note('x'), swallows});
        return node;
    }
};

TEST_F(InputTest, ListenersHearATouchInReverseDrawingOrderUntilOneSwallowsIt)
{
    Scene& scene = harness.scene();
    listener(scene, 0, '-');
    listener(scene, 0, 'f', true)->setVisible(false);
    listener(scene, 9, 'a');
    Node* parent = listener(scene, 1, 'd');
    listener(*parent, 0, 'c');
    listener(*parent, -1, 'e');
    listener(scene, 1, 'b');
    listener(scene, 5, '-')->setListenersPaused(true);

    harness.press({1, 1});
    // The later b lies over d and its children. Within d, child c is drawn after it and e, at -1,
    // before it. The hidden f still hears the touch and swallows it, while the paused listener is
    // passed over.
    EXPECT_EQ(heard, "abcdef");
}

TEST_F(InputTest, OneFingerCountsAndItMovesOnceAFrame)
{
    listener(harness.scene(), 0, 'a');
    Input& input = Input::get();
    input.fingerDown(7, {1, 1});
    input.fingerDown(8, {2, 2});
    for (float x = 2; x < 50; ++x)
        input.fingerMoved(7, {x, 1});
    input.fingerUp(8, {2, 2});
    harness.step(3);
    // The 48 moves are heard as one, and finger 8 is ignored because finger 7 is already down.
    EXPECT_EQ(heard, "a~");
    input.fingerUp(7, {49, 1});
    harness.step();
    EXPECT_EQ(heard, "a~.");
}

TEST_F(InputTest, ListenersMayBeRemovedDuringDispatch)
{
    Node* beneath = listener(harness.scene(), 0, '-');
    Node* holder = listener(harness.scene(), 1, 'a');
    Node* remover = harness.show(Node::create());
    remover->setZOrder(2);
    remover->addTouchListener({.began = [&](const Touch&) {
        // The callback goes on to use its captures after removing its own listener, so it has to
        // stay alive until it returns.
        remover->removeAllListeners();
        beneath->removeFromParent();
        return false;
    }});

    harness.press({1, 1});
    holder->removeFromParent();
    harness.moveFinger({5, 5});
    harness.release();
    // Removing the holder in mid-touch ends its part silently, without even a cancel.
    EXPECT_EQ(heard, "a");
}

TEST_F(InputTest, AFadeCancelsTheTouchAndIgnoresInputUntilItEnds)
{
    listener(harness.scene(), 0, 'a');
    Input::get().onBackKey = [this](bool) { heard += 'k'; };
    Scene* next = Scene::create();
    listener(*next, 0, 'b');
    const Ref kept = next;

    harness.press({1, 1});
    Director::get().replaceScene(next, 0.5f);
    harness.step();
    harness.release();
    harness.pressBackKey();
    harness.press({1, 1});
    harness.wait(1);
    harness.moveFinger({9, 9});
    harness.release();
    // The second press falls within the fade, so its move and release stay unheard even after the
    // fade has ended.
    EXPECT_EQ(heard, "ax");

    harness.tap(Vec2{1, 1});
    harness.pressBackKey();
    // One press of the back key calls the handler twice, hence two letters.
    EXPECT_EQ(heard, "axb.kk");
}

} // namespace
