// The level framework and the tool strip, on a small step of the test's own.

#include "LevelFramework/AchievementLayer.h"
#include "LevelFramework/CustomLevelLayer.h"
#include "LevelFramework/FinishLayer.h"
#include "LevelFramework/GuideLayer.h"
#include "SavedGame.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"
#include "engine/scene/Notifications.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "moves/LevelMoves.h"
#include "services/AdsManager.h"
#include "support/Game.h"
#include "support/Pictures.h"
#include "tools/ToolEffects.h"
#include "tools/ToolManager.h"
#include "tools/ToolPageControl.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

/// How vivid the picture is in that world box: the mean spread between its strongest and its weakest channel.
float vividness(const Image& screenshot, const Rect& box)
{
    // Grey counts 0 and pure red 255. Every second point is sampled in both directions, so a box
    // of 100 by 40 gives 1000 samples, and an empty box gives 0 instead of a division by zero.
    float sum = 0;
    int samples = 0;
    for (float y = box.minY(); y < box.maxY(); y += 2) {
        for (float x = box.minX(); x < box.maxX(); x += 2) {
            const Color color = colorAt(screenshot, {x, y});
            sum += static_cast<float>(std::max({color.r, color.g, color.b}) - std::min({color.r, color.g, color.b}));
            ++samples;
        }
    }
    return sum / static_cast<float>(std::max(samples, 1));
}

// The pages are numbered 1 and 7 on purpose: the tests expect the second tool on the very next
// page, so a gap in the numbers must not leave empty pages.
constexpr auto kTable = R"(toolName, defaultImg, responsePoint, page, offset, logic
first,  hand0.png, 0.5 0.5, 1, 0 -80, BonesLogic
second, hand0.png, 0.5 0.5, 7, 0 -80, BonesLogic
)";
// The two targets share the edge at x = 200, which lets a test put the tip on both at once.
constexpr Rect kLeft{{100, 500}, {100, 100}};
constexpr Rect kRight{{200, 500}, {100, 100}};
constexpr float kTreatmentSeconds = 3;

/// The first tool treats two targets by a slow treatment each, and the second is done by a tap.
class Step : public CustomLevelLayer {
public:
    explicit Step(std::string table) : table_(std::move(table)) {}
    using CustomLevelLayer::toolDone;
    using CustomLevelLayer::toolPageControl;

    // Each callback appends a word with a space before it, so a test can compare the order of
    // events as one string.
    std::string diary;
    // While false, entering a target is only written down; when true, it also starts a treatment.
    bool treats = false;
    // Read through isLastScene() when asked, so a test can still set it after the step is on
    // screen.
    bool isLast = false;

private:
    int getSceneIndex() const override { return 0; }
    bool isLastScene() const override { return isLast; }
    bool init() override
    {
        // The strip comes before the targets, because toolList is read right after it, and a
        // failure of either part makes init() fail before that.
        if (!initWithUI(kCommonLayout) || !initToolStrip({.table = table_, .y = 180}))
            return false;
        toolList[0]->addRect("left", kLeft);
        toolList[0]->addRect("right", kRight);
        // The manager outlives the step while this callback holds a bare pointer to it, so the
        // callback has to be gone when the step is. A test below checks that.
        ToolManager::getInstance()->toolClickCallback = [this](Tool*) { diary += " click"; };
        return true;
    }
    // The word "skip" in the diary is how the tests see that the step has been left, by the skip
    // button or by an accepted finish.
    void skip() override
    {
        CustomLevelLayer::skip();
        diary += " skip";
    }

    void onToolDown(KWTool* tool, Vec2 point) override
    {
        CustomLevelLayer::onToolDown(tool, point);
        diary += " down";
    }
    void onToolUp(KWTool* tool, Vec2 point) override
    {
        CustomLevelLayer::onToolUp(tool, point);
        diary += " up";
    }
    void onToolMoveInRect(KWTool*, const std::string& target, Vec2) override { diary += " in:" + target; }
    void onToolLeaveRect(KWTool*, const std::string& target, Vec2) override { diary += " leave:" + target; }
    void onToolEnterRect(KWTool* tool, const std::string& target, Vec2) override
    {
        diary += " enter:" + target;
        if (!treats)
            return;
        // The use ends first, so the rest of the touch enters nothing more. Removing the target
        // then keeps it from being treated twice and lets the tool count as finished once none is
        // left.
        endToolUse(tool);
        tool->removeBoneRect(target);
        // The lambda copies the tool pointer and the target, as it runs long after this call has
        // returned.
        runAfter(kTreatmentSeconds, [=, this] {
            diary += " treated";
            tool->setVisible(true);
            // After the first treatment a target remains and the tool stays enabled. After the
            // second the tool is finished and the completion popup follows, although the second
            // tool was never used.
            finishLastTool(tool);
        });
    }

    std::string table_;
};

/// How many pixels of a world rectangle differ between two pictures of the screen.
int changedPixels(const Image& one, const Image& other, const Rect& area)
{
    // Clips the area to the picture, since a grown box may reach past its edge. Unlike a
    // comparison with a tolerance, any difference in a pixel counts.
    const auto [width, height] = one.getSize();
    int changed = 0;
    for (float y = std::max(area.minY(), 0.f); y < std::min(area.maxY(), float(height)); ++y) {
        for (float x = std::max(area.minX(), 0.f); x < std::min(area.maxX(), float(width)); ++x)
            changed += colorAt(one, {x, y}) != colorAt(other, {x, y});
    }
    return changed;
}

// The step is built in a member initialiser, which runs after the Game base is ready; fixture()
// and make() need that base.
struct LevelStepTest : testing::Test, Game {
    Step* level = make<Step>(fixture("tools.csv", kTable));

    void SetUp() override
    {
        level->initAsync();
        show(level);
        passGuide(*this, "step-guide");
    }
    // Hands over the diary and empties it, so each check sees only what happened since the last
    // one.
    std::string diary() { return std::exchange(level->diary, {}); }
    int arrows()
    {
        return static_cast<int>(std::ranges::count(allShown<Sprite>(), "arrow.png", &Sprite::getPictureName));
    }
    /// Leaves the step with its last treatment under way.
    void startLastTreatment()
    {
        // One use for each of the two targets. The first treatment is over by the second use, and
        // the diary is emptied at the end, so the next entry is the " treated" of the last one.
        level->treats = true;
        useTool(*this, "first");
        useTool(*this, "first");
        diary();
    }
};

TEST_F(LevelStepTest, APressBecomesAUseWhenHeldOrDraggedAndAClickOtherwise)
{
    const Vec2 home = waitForTool(*this, "first").getWorldCenter();
    // A drag of 9 units is still a click. Below, a press held for 0.25 seconds is undecided and at
    // 0.35 it has become a use, with one arrow for each target.
    drag(home, home + Vec2{0, 9}, 3);
    EXPECT_EQ(diary(), " click");

    press(home);
    wait(0.25f);
    EXPECT_EQ(diary(), "");
    wait(0.1f);
    EXPECT_EQ(diary(), " down");
    EXPECT_EQ(arrows(), 2);
    release();
    EXPECT_EQ(diary(), " up");
    EXPECT_EQ(arrows(), 0);

    // With this set, a tap reports the press at once and the click after it, but no "up".
    shown<KWTool>("first")->setClickLogicDown(true);
    tap(home);
    EXPECT_EQ(diary(), " down click");
}

TEST_F(LevelStepTest, TheTipReportsOneTargetAMoveAndRemembersItBetweenTouches)
{
    KWTool& tool = pickUpTool(*this, "first");
    wait(0.5f);
    // At 200 the tip touches both targets and stays with the left one. Going on to 250 reports
    // only the entry into the right one, with no "leave:left", and 360 reports nothing because the
    // tip was already outside.
    for (const float x : {150.f, 160.f, 200.f, 250.f, 350.f, 360.f, 250.f})
        moveFinger({x, 550});
    release();
    EXPECT_EQ(diary(), " down enter:left in:left in:left enter:right leave:right enter:right up");

    // The last touch ended inside the right target without leaving it, so its "leave:right" turns
    // up in this one. The left target is removed while the tip is in it, and moving away from it
    // then reports nothing.
    pickUpTool(*this, "first");
    moveFinger({150, 550});
    tool.removeBoneRect("left");
    moveFinger({50, 550});
    EXPECT_EQ(diary(), " down leave:right enter:left");
}

TEST_F(LevelStepTest, EndingAUseIgnoresTheRestOfTheTouch)
{
    level->treats = true;
    KWTool& tool = pickUpTool(*this, "first");
    moveFinger(kLeft.center());
    // The first target has ended the use, so passing over the second must not enter it, and "up"
    // appears just once.
    moveFinger(kRight.center());
    release();
    EXPECT_EQ(diary(), " down enter:left up");
    EXPECT_FALSE(tool.useSprite->isShown());
    wait(kTreatmentSeconds + 1);
    EXPECT_TRUE(tool.isEnabled()) << "a target is left";
}

TEST_F(LevelStepTest, AToolsShadowGoesWithItAndItsEmptySlotShowsNothing)
{
    KWTool& tool = waitForTool(*this, "first");
    const Rect slot = tool.getWorldBox().grown(20);
    // Hides one node for a single picture. What differs from the normal screen is what that node
    // draws, and as the node is shown again before returning, it does not matter which of two
    // screenshots is taken first.
    const auto withoutIt = [this](Node& node) {
        node.setVisible(false);
        Image picture = screenshot();
        node.setVisible(true);
        return picture;
    };
    EXPECT_GT(changedPixels(screenshot(), withoutIt(*tool.getShadow()), slot), 100) << "on the plate";

    pickUpTool(*this, "first");
    // Carries the tool well away from its slot, so that the picture in the hand cannot be mistaken
    // for one left behind.
    moveFinger({450, 750});
    EXPECT_EQ(changedPixels(screenshot(), withoutIt(tool), slot), 0) << "a copy stayed in the slot";
    const Rect held = tool.useSprite->getWorldBox();
    EXPECT_FALSE(held.intersects(slot));
    EXPECT_GT(changedPixels(screenshot(), withoutIt(*tool.useSprite->getChildByTag(kToolShadowTag)), held.grown(20)),
              100)
        << "in the hand";
}

TEST_F(LevelStepTest, AFinishedToolGivesTheNextItsTurnOnTheNextPage)
{
    KWTool* first = level->getToolByName("first");
    KWTool* second = level->getToolByName("second");
    EXPECT_LT(second->getOpacity(), kOpaque);
    // Finishing is refused while the tool still has targets, which is why both are removed before
    // the second attempt.
    EXPECT_FALSE(level->finishTool(first));

    first->removeBoneRect("left");
    first->removeBoneRect("right");
    // Taken before the tool is finished, because afterwards the strip moves on to the next page.
    const Vec2 place = first->getWorldCenter();
    EXPECT_TRUE(level->finishTool(first));
    EXPECT_TRUE(isNear(waitForTool(*this, "second").getWorldCenter(), place));
    EXPECT_EQ(second->getOpacity(), kOpaque);
    EXPECT_TRUE(heard("Sounds/Public/done.mp3"));

    // The second page is the last, so the callback must never run; the wait gives it time to fail.
    level->showNextPage([](int) { FAIL() << "there is no third page"; });
    wait(1);
}

TEST_F(LevelStepTest, EverySwipeEndsAndAToolInTheHandNeverSwipes)
{
    ToolPageControl& strip = *level->toolPageControl;
    strip.setCanDrag(true);
    strip.scrollBeganCallback = [&](int page) { level->diary += format(" from:%d", page); };
    strip.scrollEndCallback = [&](int page) { level->diary += format(" on:%d", page); };
    // Waits for the strip to settle before reading the diary, so each result holds one swipe with
    // both its beginning and its end.
    const auto swipe = [&](Vec2 from, float distance) {
        drag(from, from + Vec2{distance, 0});
        wait(0.5f);
        return diary();
    };

    KWTool& tool = waitForTool(*this, "first");
    tool.setPositionY(60);
    // This drag starts on a tool, so it picks up the tool and the strip stays put. The next ones
    // start beside it: 30 units spring back to page 0, 200 turn to page 1, and on the last page
    // 200 lead back to it.
    EXPECT_EQ(swipe(tool.getWorldCenter(), -200), " down up");
    EXPECT_EQ(swipe({560, 250}, -30), " from:0 on:0");
    EXPECT_EQ(swipe({560, 250}, -200), " from:0 on:1");
    EXPECT_EQ(swipe({560, 250}, -200), " from:1 on:1");

    press({100, 250});
    slideFinger({300, 250});
    // A cancelled touch must also report its end, and it leaves the strip on its page although the
    // finger had moved 200 units.
    Input::get().cancelTouch();
    wait(0.5f);
    EXPECT_EQ(diary(), " from:1 on:1");
}

TEST_F(LevelStepTest, TimedFadesStepEveryTenthOfASecondAndStopAtTheirTarget)
{
    Node* node = show(Node::create());
    int ends = 0;
    // Each tick takes off 25.5 and drops the fraction: 255 becomes 229, then 203. From 21 the next
    // tick would pass the target, so it stops at 0, and the eleventh tick neither changes it nor
    // calls the end again.
    level->fadeNodeTo(node, 0, 25.5f, [&] { ++ends; });
    std::vector<int> opacities;
    for (int tick = 0; tick < 11; ++tick) {
        wait(0.1f);
        opacities.push_back(node->getOpacity());
    }
    EXPECT_THAT(opacities, testing::ElementsAre(229, 203, 177, 151, 125, 99, 73, 47, 21, 0, 0));
    EXPECT_EQ(ends, 1);

    // Upwards there are no steps: from 0 the target of 200 is reached in the first tick, despite
    // the 10.
    level->fadeNodeTo(node, 200, 10);
    wait(0.1f);
    EXPECT_EQ(node->getOpacity(), 200);
    // 200 and 100 would make 300, so the result is held at 255. A null bone gives -1 instead of a
    // crash.
    EXPECT_EQ(Step::showNode(node, 100), 255);
    EXPECT_EQ(Step::fadeBone(nullptr, 10), -1);
}

TEST_F(LevelStepTest, TheGuideAsksForAnAdvertisementOnceAndTheBalanceFollowsARefresh)
{
    EXPECT_TRUE(wasCutOff("Sounds/guide/Lv1_enter.mp3"));
    // The guide was passed by hand in SetUp(). Five seconds are longer than it would have stayed,
    // so a timer still running would show up as a second request.
    wait(5);
    EXPECT_EQ(AdsManager::getInstance()->timesRequested(ADS_TYPE_CROSSPROMO), 1);

    EXPECT_EQ(level->find<Text>("text_coin")->getString(), "0");
    SavedGame::addGems(25);
    // The balance on screen is redrawn on this notification, whose name has to match the
    // listener's letter for letter.
    Notifications::get().post("REFREASH_UI");
    EXPECT_EQ(level->find<Text>("text_coin")->getString(), "25");
}

TEST_F(LevelStepTest, ACompletionTicksTheToolsOffBeforeThePopupAnswers)
{
    startLastTreatment();
    auto& popup = waitFor<FinishLayer>();
    EXPECT_TRUE(heard("Sounds/Public/alldone.mp3"));
    EXPECT_FALSE(shown("btn_close"));
    EXPECT_EQ(allShown("icon_done_1").size(), 1u);
    EXPECT_FALSE(shown("icon_done_2"));
    EXPECT_FALSE(shown("rewards_3"));

    // The popup does not answer yet after 1.2 seconds: the tap changes nothing, and the picture
    // taken here is the duller one that the later look is compared with.
    wait(1.2f);
    const Image resting = screenshot();
    tap("btn_ok");
    EXPECT_EQ(diary(), " treated");
    // Once it answers, it plainly looks so.
    wait(0.6f);
    const Widget& ok = *popup.findUIChildByName("btn_ok");
    EXPECT_GT(vividness(screenshot(), ok.getWorldBox()), vividness(resting, ok.getWorldBox()) + 12);
    tap(ok);
    EXPECT_EQ(diary(), " skip");
}

TEST_F(LevelStepTest, ACompletionDuringASkipComesBackWhenItsPopupIsClosed)
{
    startLastTreatment();
    // The skip is confirmed while the treatment is still running, so the completion arrives with a
    // popup already open. It must not finish the game then, but wait until that popup is closed.
    tap("btn_skip");
    tap("btn_yes");
    wait(kTreatmentSeconds);
    EXPECT_EQ(diary(), " treated");
    EXPECT_FALSE(level->isGameFinish());

    tap("btn_close");
    acceptFinish(*this);
    EXPECT_TRUE(level->isGameFinish());
    EXPECT_EQ(diary(), " skip");
}

TEST_F(LevelStepTest, EachButtonAsksItsQuestionAndNoChangesNothing)
{
    const struct {
        const char* button;
        const char* question;
        const char* picture;
        const char* otherPicture;
    } cases[] = {
        {"btn_map", "Are you sure you want to return to the map? Your current progress will be lost.", "text_1",
         "text_2"},
        {"btn_skip", "You have not used all of the tools! Are you sure you want to skip current level?", "text_2",
         "text_1"},
    };
    // Of the two pictures only the one for this question may show. Each round is expected to start
    // two sound effects, and the click on a tool at the end shows that the step goes on as before.
    for (const auto& [button, question, picture, otherPicture] : cases) {
        const int sounds = effectStarts();
        tap(button);
        EXPECT_EQ(waitFor<Text>("text").getString(), question);
        EXPECT_TRUE(shown(picture) && !shown(otherPicture)) << button;
        tap("btn_no");
        wait(1);
        EXPECT_EQ(effectStarts(), sounds + 2);
        EXPECT_FALSE(shown<namespaceKW::CoverLayer>());
    }
    tapTool(*this, "first");
    EXPECT_EQ(diary(), " click");
}

TEST_F(LevelStepTest, TheListOfToolsMarksWhatIsDoneAndClosesOnceItHasLanded)
{
    // Only the second tool is marked as done, out of order, so that a list that merely counted
    // finished tools would mark the wrong one.
    level->toolDone = {false, true};
    tap("icon_achievement");
    // A tap on close at 1.9 seconds is ignored, and the one just after the list has landed works.
    wait(1.9f);
    tap("btn_close");
    wait(0.1f);
    EXPECT_EQ(waitFor<ImageView>("tool_2").getPictureName(), "level1_1/tools_2.png");
    EXPECT_TRUE(shown("icon_done_2") && !shown("icon_done_1") && !shown("tool_3"));
    tap("btn_close");
    EXPECT_FALSE(shown<AchievementLayer>());
}

TEST_F(LevelStepTest, ALastStepSpeaksItsClosingWordsBeforeItLeaves)
{
    level->isLast = true;
    startLastTreatment();
    acceptFinish(*this);
    EXPECT_EQ(waitFor<Text>("text").getString(), "Amazing job, doctor! She can walk as a human now.");
    // The step is left between 4.4 and 4.5 seconds after the finish is accepted, and the voice is
    // cut off at that point, not before.
    wait(4.4f);
    EXPECT_EQ(diary(), " treated");
    EXPECT_FALSE(wasCutOff("Sounds/guide/Lv1_finish.mp3"));
    wait(0.1f);
    EXPECT_EQ(diary(), " skip");
    EXPECT_TRUE(wasCutOff("Sounds/guide/Lv1_finish.mp3"));
}

TEST_F(LevelStepTest, ArrowsStandOnTheOuterSideAndGoByName)
{
    const auto arrowNamed = [&](const char* name) { return waitFor<Sprite>(name).getWorldBox(); };
    const Rect fromTheMiddle{{320, 500}, {100, 100}};
    level->showIndicator(kRight, "a");
    level->showIndicator(fromTheMiddle, "b");
    level->showIndicator("first");
    // kRight lies left of the middle, so its arrow stands on its left side and ends at 190, 10
    // units before the edge at 200. The other box spans 320 to 420, and its arrow begins at 430.
    // An arrow for a tool is centred on it instead.
    EXPECT_NEAR(arrowNamed("a").maxX(), kRight.minX() - 10, 0.1f);
    EXPECT_NEAR(arrowNamed("b").minX(), fromTheMiddle.maxX() + 10, 0.1f);
    EXPECT_NEAR(arrowNamed("first").midX(), shown<KWTool>("first")->getWorldCenter().x, 0.1f);

    level->dismissIndicator("a");
    EXPECT_EQ(arrows(), 2);
    level->dismissIndicator();
    EXPECT_EQ(arrows(), 0);
}

TEST_F(LevelStepTest, TheManagerForgetsTheCallbacksOfAStepThatHasGone)
{
    // The tool is still in the hand when its scene is replaced. The finger is lifted only after
    // that, so the end of the touch must not reach a tool that is gone.
    pickUpTool(*this, "first");
    Director::get().replaceScene(Scene::create());
    step();
    EXPECT_FALSE(ToolManager::getInstance()->toolClickCallback);
    release();
}

TEST_F(LevelStepTest, ASkippedStepFallsSilent)
{
    startLastTreatment();
    // Kept as a point, because the tap further down has to hit the place of the button even when
    // the button no longer answers by name.
    const Vec2 mapButton = shown("btn_map")->getWorldCenter();
    tap("btn_skip");
    tap("btn_yes");
    tap("icon_achievement");
    EXPECT_TRUE(shown<AchievementLayer>());
    acceptFinish(*this);

    tap(mapButton);
    // The treatment would have ended within this time, but a step that has been left must write no
    // " treated" any more.
    wait(kTreatmentSeconds);
    EXPECT_EQ(diary(), " skip");
    EXPECT_FALSE(shown<namespaceKW::CoverLayer>());
}

TEST(ToolStripTest, NumbersEveryRowWhetherOrNotItIsATool)
{
    Game game;
    auto* step =
        make<Step>(game.fixture("tools.csv", R"(toolName, defaultImg, responsePoint, page, offset, isTool, logic
first,  hand0.png, 0.5 0.5, 1, 0 -80,   ,  BonesLogic
stand,  hand0.png, 0.5 0.5, 1, 120 -80, 0, BonesLogic
second, hand0.png, 0.5 0.5, 7, 0 -80,   ,  BonesLogic
)"));
    step->initAsync();
    game.show(step);
    game.waitFor<GuideLayer>();
    // The row marked 0 in isTool still uses up number 1, so the tool after it is number 2. Blank
    // cells leave a row a tool.
    for (int row = 0; const char* name : {"first", "stand", "second"})
        EXPECT_EQ(step->getToolByName(name)->getToolTypeIdx(), row++) << name;
}

TEST(GuideTest, ItTakesEveryTouchAndClosesOnTime)
{
    Game game;
    game.start("level1");
    game.waitFor<GuideLayer>();
    EXPECT_EQ(game.waitFor<Text>("text").getString(), "Mermaid princess need your help, use your magic doctor!");
    // The button lies under the guide, so the tap must not open its question.
    game.tap("btn_map");
    EXPECT_FALSE(game.shown("btn_yes"));
    game.wait(4.4f);
    EXPECT_TRUE(game.shown<GuideLayer>());
    game.wait(0.1f);
    EXPECT_FALSE(game.shown<GuideLayer>());
    EXPECT_EQ(AdsManager::getInstance()->timesRequested(ADS_TYPE_CROSSPROMO), 1);
}

TEST(ToolTableTest, AFaultyTableIsRefusedWithItsReason)
{
    const std::pair<const char*, const char*> cases[] = {
        {"toolName, offset\na, 1\n", "offset needs two numbers"},
        {"toolName, colour\na, red\n", "unknown column colour"},
        {"toolName, page\na\n", "1 cells for 2 columns"},
        {"", "has no tools"},
    };
    for (const auto& [table, reason] : cases) {
        // A new harness for each table, so that exactly one logged error belongs to each case.
        Harness harness;
        EXPECT_FALSE(readToolTable(harness.fixture("tools.csv", table)));
        EXPECT_THAT(harness.takeErrors(), testing::ElementsAre(testing::HasSubstr(reason)));
    }
}

} // namespace
