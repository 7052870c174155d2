/*
 * Exercises the game layers: back key order, widget callbacks, pausing, the drop-in, clipping,
 * covers and popups. Most tests show a Game built from one small layout, tap widgets by name and
 * compare the characters it noted. Covers also depend on a shared BackStack, on which only the
 * newest one may close, so the order in which they are shown and closed matters.
 */
#include "engine/render/ColorLayer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Sprite.h"
#include "layers/ClipLayer.h"
#include "libs/vrk_extends/BackStack.h"
#include "libs/vrk_extends/BaseGameLayer.h"
#include "libs/vrk_extends/KWPopups.h"
#include "support/Harness.h"

using namespace engine;
using namespace namespaceKW;

namespace {

constexpr Vec2 kCorner{10, 10};

/// A game that notes the widgets used, "t" for a tick and "_" for a touch of its own.
struct Game : BaseGameLayer {
    std::string heard;

    Game()
    {
        addTouchListener({.began = [this](const Touch&) { return heard += '_', true; }});
    }
    using BaseGameLayer::dropIn;
    int getLevelScore() override { return 0; }
    int getLevelEvaluation() override { return 0; }
    bool isGameSuccess() override { return true; }
    void timeUpdate(float) override { heard += 't'; }
    void uiCheckboxCallback(CheckBox* sender, CheckEvent) override { heard += sender->getName(); }
    void uiButtonCallback(Widget* sender, TouchEvent event) override
    {
        // A tap also sends other events; noting the end alone gives one name per completed press.
        if (event == TouchEvent::Ended)
            heard += sender->getName();
    }
};

struct LayersTest : testing::Test {
    Harness harness;
    // "b" sits in a scroll view inside an image, so finding and hearing it requires a search
    // through several levels. The checkbox lies 200 to the left of the centre, clear of the box,
    // which begins 150 from it.
    const std::string layout = harness.fixture("dialog.ExportJson", R"({"children": [
        {"checkbox": "c", "size": [100, 100], "at": [-200, 0]},
        {"image": "box", "size": [300, 300], "children": [
            {"scroll": "list", "children": [{"button": "b", "size": [100, 100]}]}]}]})");

    Game* makeGame(bool useTimer = false) { return createWith<Game>(&Game::initWithUI, layout, useTimer); }
    static std::string take(Game* game) { return std::exchange(game->heard, {}); }
};

TEST_F(LayersTest, TheBackKeyGoesToTheNewestLayerInTheSceneUntilOneHandlesIt)
{
    std::string heard;
    const auto add = [&](char name, bool handles) {
        RZLayer* layer = harness.show(create<RZLayer>());
        layer->setBackFunc([=, &heard] { return heard += name, handles; });
        return layer;
    };
    add('-', true);
    // A hidden layer that is still in the scene goes on receiving the key; the removed one below
    // does not.
    add('b', true)->setVisible(false);
    add('-', true)->removeFromParent();
    RZLayer* doomed = add('-', true);
    harness.show(create<RZLayer>());
    add('a', false);
    // Removes another layer while the key is being handed down, then passes the key on. The Ref
    // keeps that layer alive in the callback even when the scene has let go of it.
    harness.show(create<RZLayer>())->setBackFunc([doomed = Ref(doomed)] { return doomed->removeFromParent(), false; });

    harness.pressBackKey();
    EXPECT_EQ(heard, "abab");
}

TEST_F(LayersTest, AWidgetLayerHearsAndFindsItsNestedWidgets)
{
    Game* game = harness.show(makeGame());
    harness.tap("b");
    harness.tap("c");
    EXPECT_EQ(take(game), "bc");
    EXPECT_TRUE(game->find<Button>("b"));
    // The name exists but belongs to an image, so asking for it as a Button gives null.
    EXPECT_FALSE(game->find<Button>("box"));

    auto* bare = make<KWWidgetLayer>();
    EXPECT_FALSE(bare->initWithFile(""));
    // A layer whose initialisation failed can still be searched and simply finds nothing.
    EXPECT_FALSE(bare->findUIChildByName("b"));
}

TEST_F(LayersTest, ASecondBackgroundTakesThePlaceOfTheFirst)
{
    Game* game = harness.show(makeGame());
    game->setBackground("UI/kit/gem.png");
    game->setBackground("UI/kit/slot.png");
    const auto sprites = harness.allShown<Sprite>();
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0]->getPictureName(), "UI/kit/slot.png");
}

TEST_F(LayersTest, APauseHoldsTheTickAndTheLayersOwnTouchesButNotItsChildren)
{
    Game* game = makeGame(true);
    // Pausing works before the layer is shown, and the result says whether the state changed, so a
    // second pause returns false.
    EXPECT_TRUE(game->pauseGame());
    EXPECT_FALSE(game->pauseGame());
    harness.show(game);
    harness.wait(2);
    harness.tap(kCorner);
    harness.tap("b");
    EXPECT_EQ(take(game), "b");

    EXPECT_TRUE(game->resumeGame());
    harness.wait(1.5f);
    EXPECT_FALSE(game->resumeGame());
    harness.tap(kCorner);
    harness.wait(1.2f);
    // Ticks come one and two seconds after the resume, at 1.5 + 1.2 = 2.7 seconds in all, with the
    // tap between them. The resume that returned false did not restart the second.
    EXPECT_EQ(take(game), "t_t");

    game->pauseGame();
    game->resumeGame();
    // About 0.7 of a second had passed before this pause. Had it been kept, a tick would come
    // within these 0.9 seconds.
    harness.wait(0.9f);
    EXPECT_EQ(take(game), "") << "the second that was begun starts again";
}

TEST_F(LayersTest, ALayoutDropsInOnceItIsShownAndWorksWhenItHasLanded)
{
    const Ref<Game> game = makeGame();
    int starts = 0;
    game->dropIn(2, [&] { ++starts; });
    // The drop waits for the layer to enter the scene; time spent outside it does not count.
    harness.wait(1);
    EXPECT_EQ(starts, 0);
    harness.show(game.get());
    const Widget& button = *game->findUIChildByName("b");
    EXPECT_GT(button.getWorldBox().minY(), 960);

    harness.wait(1.9f);
    // After 1.9 of the 2 seconds the button is still falling, so the tap goes to the layer itself
    // and gives "_". The next tap comes after the landing and gives "b".
    harness.tap(button);
    harness.wait(0.2f);
    harness.tap(Vec2{320, 480});
    EXPECT_EQ(take(game), "_b");
    EXPECT_EQ(starts, 1);
}

TEST_F(LayersTest, AClipLayerShowsItsChildrenThroughAWindowThatMoves)
{
    constexpr Color red{255, 0, 0};
    ClipLayer* clip = harness.show(ClipLayer::create({100, 100}, {}));
    clip->addChild(ColorLayer::create(red));
    // Puts the window's bottom right corner at (300, 900), so it spans 200 to 300 across and 900
    // to 1000 upwards. The move by -140 brings it to 760 to 860, which is rows 100 to 200 of the
    // image.
    clip->setCutOriginByAnchor({300, 900}, anchor::kBottomRight);
    clip->setCutMove({0, -140});

    const Image shot = takeScreenshot();
    EXPECT_EQ(shot.at(202, 102), red);
    EXPECT_EQ(shot.at(298, 198), red);
    EXPECT_NE(shot.at(198, 150), red);
    EXPECT_NE(shot.at(250, 98), red);
}

TEST_F(LayersTest, ACoverTakesEveryTouchWhileItIsVisible)
{
    Game* game = harness.show(makeGame());
    CoverLayer* cover = harness.show(CoverLayer::create());
    harness.tap("b");
    harness.tap(kCorner);
    EXPECT_EQ(take(game), "");
    // A hidden cover lets touches through although it is still in the scene.
    cover->setVisible(false);
    harness.tap("b");
    EXPECT_EQ(take(game), "b");
}

TEST_F(LayersTest, OnlyTheNewestCoverClosesAndOnlyOnce)
{
    int closings = 0;
    CoverLayer* older = harness.show(CoverLayer::create());
    CoverLayer* newer = harness.show(CoverLayer::create());
    // Adds 1 only if the cover is still in the scene when the callback runs, so this also checks
    // that the callback comes before the removal.
    older->setCloseCallback([&](CoverLayer* cover) { closings += cover->isInScene(); });
    // A cover that could not be created must leave nothing on the stack, or `newer` would not be
    // the newest and could not close.
    EXPECT_FALSE(CoverLayer::create("missing.ExportJson"));
    harness.takeErrors();

    older->closeCoverLayer();
    EXPECT_EQ(closings, 0);
    newer->closeCoverLayer();
    older->closeCoverLayer();
    older->closeCoverLayer();
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(harness.shown<CoverLayer>());
    EXPECT_FALSE(BackStack::getInstance()->popBackLayer());
}

TEST_F(LayersTest, ADestroyedCoverLeavesTheStack)
{
    CoverLayer* older = harness.show(CoverLayer::create());
    harness.show(CoverLayer::create())->removeFromParent();
    harness.step();
    // Works only if the removed cover has left the stack; a leftover entry would count as newer
    // and block this one.
    older->closeCoverLayer();
    EXPECT_FALSE(harness.shown<CoverLayer>());
}

TEST_F(LayersTest, APopupsButtonRunsTheCallbackAndClosesItUnlessThatOpenedAnotherCover)
{
    std::string pressed;
    harness.show(KWPopups::create(layout, [&](Widget* button) { pressed += button->getName(); }));
    // A checkbox in a popup neither runs the callback nor closes it; only buttons do.
    harness.tap("c");
    EXPECT_TRUE(harness.shown<KWPopups>());
    harness.tap("b");
    EXPECT_EQ(pressed, "b");
    EXPECT_FALSE(harness.shown<KWPopups>());

    harness.show(KWPopups::create(layout, [&](Widget*) { harness.show(CoverLayer::create()); }));
    harness.tap("b");
    // The popup is a cover as well, so it and the one opened by its callback make two.
    EXPECT_EQ(harness.allShown<CoverLayer>().size(), 2u);
}

} // namespace
