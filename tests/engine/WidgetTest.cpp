/*
 * Drives the widget classes through a harness that shows a JSON layout, plays finger input in
 * window points and steps time. Tests build a layout string, pass it through show(), and then
 * judge three things: the characters collected in `heard`, the world positions of named widgets,
 * and pixels from a screenshot. Expected numbers follow from a 640 by 960 window whose centre,
 * (320, 480), is where an item without "at" lands. take() empties `heard`, so consecutive
 * expectations within one test stay independent.
 */
#include "engine/core/Files.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::Contains;
using testing::HasSubstr;

namespace {

constexpr Color kRed{255, 0, 0};

struct WidgetTest : testing::Test {
    /// "(" when a press begins, "~" when it moves, ")" when it ends and "x" when it is cancelled; "_" for a touch that
    /// reached what lies beneath the layout.
    std::string heard;
    Harness harness;
    Widget* root = nullptr;

    Widget* load(const std::string& items)
    {
        // Every call writes the same fixture name, which is why the faulty-layout test can expect
        // "layout.ExportJson" in each error and can build a file that includes itself.
        return loadLayout(harness.fixture("layout.ExportJson", R"({"children": [)" + items + "]}"));
    }
    void show(const std::string& items)
    {
        // Returning true claims the touch. The listener belongs to the scene beneath the layout,
        // so "_" appears only when no widget has taken the touch first.
        harness.scene().addTouchListener({.began = [this](const Touch&) { return heard += '_', true; }});
        root = harness.show(load(items));
    }
    /// Ten red items, 100 points apart, in a view that spans 170 to 470 across, or 330 to 630 upwards.
    ScrollView& showList(const std::string& arrangement, const std::string& itemPlaces)
    {
        show(R"({"scroll": "list", "size": [300, 300], )" + arrangement + R"(, "children": [
            {"button": "item${n}", "repeat": [1, 10], "size": [100, 100], )" +
             itemPlaces + R"(, "children": [{"panel": "", "color": "#ff0000"}]}]})");
        return get<ScrollView>("list");
    }
    ScrollView& showRow()
    {
        // Item n has its centre at 170 + 50 + 100 * (n - 1): item1 at 220, item3 at 420, item4 at
        // 520 and thus beyond the view's right edge of 470.
        return showList(R"("direction": "horizontal", "inner": [1000, "100%"])",
                        R"("at": ["left+50", 0], "step": [100, 0])");
    }

    template <class T = Widget>
    T& get(const std::string& name)
    {
        // The reference cast throws std::bad_cast if the widget has another type, but the name
        // must exist, because the result of findByName is dereferenced unchecked.
        return dynamic_cast<T&>(*root->findByName(name));
    }
    Widget& listenTo(const std::string& name)
    {
        get(name).onTouch = [this](Widget*, TouchEvent event) { heard += "(~)x"[static_cast<int>(event)]; };
        return get(name);
    }
    std::string take() { return std::exchange(heard, {}); }
    static Color pixelAt(Vec2 point)
    {
        const Image shot = takeScreenshot();
        // Points count upwards from the bottom while image rows count downwards from the top,
        // hence the flip: in a shot 960 rows high, y = 480 reads row 479.
        return shot.at(static_cast<int>(point.x), shot.getHeight() - 1 - static_cast<int>(point.y));
    }
};

// The button covers 270 to 370 across and 430 to 530 upwards, so x = 320 and 330 lie on it and x =
// 400 lies beside it, though still on the panel.
constexpr auto kBoxedButton = R"({"panel": "box", "size": [300, 300], "children": [
    {"button": "ok", "size": [100, 100], "children": [{"panel": "", "color": "#ff0000"}]}]})";

TEST_F(WidgetTest, APressEndsOnlyWhereAndWhileTheButtonCanBePressed)
{
    show(kBoxedButton);
    listenTo("ok");
    harness.tap("ok");
    EXPECT_EQ(take(), "()");
    harness.drag({320, 480}, {400, 480}, 1);
    EXPECT_EQ(take(), "(~x");

    harness.press({320, 480});
    harness.moveFinger({400, 480});
    EXPECT_FALSE(get("ok").isPressed());
    // Leaving the button only suspends the press. Coming back before the release makes it count
    // again, so this ends in ")" where the drag above ended in "x".
    harness.moveFinger({330, 480});
    harness.release();
    EXPECT_EQ(take(), "(~~)");

    harness.press({320, 480});
    // Disabling an ancestor cancels the press under way. The release that follows adds nothing,
    // neither ")" nor a second "x".
    root->setEnabled(false);
    harness.release();
    EXPECT_EQ(take(), "(x");
}

TEST_F(WidgetTest, WhatKeepsATouchFromAButton)
{
    const struct {
        const char* what;
        std::function<void()> change;
        const char* heard;
    } cases[] = {
        {"disabled", [&] { get("ok").setEnabled(false); }, "_"},
        {"ancestor disabled", [&] { root->setEnabled(false); }, "_"},
        {"ancestor hidden", [&] { get("box").setVisible(false); }, "_"},
        {"scale 0", [&] { get("box").setScale(0); }, "_"},
        {"own touch off", [&] { get("ok").setTouchEnabled(false); }, "_"},
        {"parent's touch on", [&] { get("box").setTouchEnabled(true); }, "()"},
        {"only the panel's touch on", [&] { get("ok").setTouchEnabled(false), get("box").setTouchEnabled(true); }, ""},
    };
    // Each round shows a fresh layout, since the changes would otherwise add up. In the last case
    // the result is empty because the panel takes the touch: neither the button nor the scene
    // beneath hears it.
    for (const auto& each : cases) {
        show(kBoxedButton);
        listenTo("ok");
        each.change();
        harness.tap(Vec2{320, 480});
        EXPECT_EQ(take(), each.heard) << each.what;
        root->removeFromParent();
    }
}

TEST_F(WidgetTest, APressedButtonLooksSmallerAndRecoversEvenIfItLeavesTheScene)
{
    show(kBoxedButton);
    // Two points inside the button's left edge at 270, so even a slight shrinking uncovers this
    // spot.
    const Vec2 rim{272, 480};
    harness.press({320, 480});
    EXPECT_NE(pixelAt(rim), kRed);
    // The pressed look must not show in the widget's own scale, which callers may have set
    // themselves.
    EXPECT_EQ(get("ok").getScaleX(), 1);

    // Keeps the layout alive while it is out of the scene, so that the same widgets can be shown
    // again.
    const Ref<Widget> kept = root;
    root->removeFromParent();
    harness.release();
    harness.show(root);
    EXPECT_EQ(pixelAt(rim), kRed);
}

TEST_F(WidgetTest, ACheckBoxReportsOnlyThePlayersChanges)
{
    show(R"({"checkbox": "box", "picture": "UI/kit/slot.png", "selected": "UI/kit/slot_chosen.png"})");
    auto& box = get<CheckBox>("box");
    box.onChange = [&](CheckBox*, CheckEvent event) { heard += event == CheckEvent::Selected ? '1' : '0'; };
    harness.tap(box);
    EXPECT_EQ(box.getPictureName(), "UI/kit/slot_chosen.png");
    harness.tap(box);
    harness.drag({320, 480}, {0, 0});
    box.setSelected(true);
    harness.tap(box);
    // The first two taps give "1" and "0". The drag ends off the box and setSelected() is a call
    // from code, so neither is reported; the last tap clears the box again and gives the final
    // "0".
    EXPECT_EQ(take(), "100");
    EXPECT_EQ(box.getPictureName(), "UI/kit/slot.png");
}

TEST_F(WidgetTest, DraggingAListCancelsThePressButASlippingTapCounts)
{
    showRow();
    Widget& item = listenTo("item3");
    // A slip of 10 points stays a tap on the item, whereas the 120 points below turn into
    // scrolling and cancel the press before the item hears a single "~".
    harness.drag({420, 480}, {410, 480}, 1);
    EXPECT_EQ(take(), "(~)");

    harness.press({420, 480});
    harness.slideFinger({300, 490}, 4);
    // Resting before the release lets the finger's speed die away. The item then stays where the
    // drag left it, at 420 - 120 = 300, and its height is unchanged because the list only moves
    // sideways.
    harness.wait(0.5f);
    harness.release();
    harness.wait(1);
    EXPECT_EQ(take(), "(x");
    EXPECT_TRUE(isNear(item.getWorldCenter(), {300, 480})) << "a finger that rested does not fling";
}

TEST_F(WidgetTest, AFlungListGlidesAndStopsAtItsEnds)
{
    showRow();
    harness.drag({450, 600}, {350, 600}, 10);
    harness.wait(2);
    // The drag alone would bring item1 from 220 to 120, so anything below 60 proves that the list
    // glided on after the release.
    EXPECT_LT(get("item1").getWorldCenter().x, 60);

    harness.drag({450, 600}, {190, 600}, 2);
    harness.wait(2);
    // The content is 1000 wide in a view of 300, so it can travel 700 at most: item10 starts at
    // 1120 and stops at 420.
    EXPECT_TRUE(isNear(get("item10").getWorldCenter(), {420, 480}));
    harness.drag({190, 600}, {630, 600}, 2);
    harness.wait(2);
    EXPECT_TRUE(isNear(get("item1").getWorldCenter(), {220, 480}));
}

TEST_F(WidgetTest, AnItemOutsideTheListIsNeitherSeenNorPressed)
{
    EXPECT_TRUE(showRow().getChildByName("item4"));
    harness.tap(listenTo("item4"));
    EXPECT_EQ(take(), "_");
    // item3 reaches exactly to the view's edge at 470 and item4 begins there. Red at 465 but not
    // at 475 shows that the content is clipped.
    EXPECT_EQ(pixelAt({465, 480}), kRed);
    EXPECT_NE(pixelAt({475, 480}), kRed);
}

TEST_F(WidgetTest, ResizedContentHangsFromTheTopAndStaysInBounds)
{
    ScrollView& list = showList(R"("inner": [300, 1000])", R"("at": [0, "top-50"], "step": [0, -100])");
    list.setInnerSize({300, 800});
    // The content already rests at its top end, so pulling it further down has no effect and item1
    // stays 50 below the view's top of 630.
    list.moveContentBy({0, -20});
    EXPECT_TRUE(isNear(get("item1").getWorldCenter(), {320, 580}));

    list.moveContentBy({0, 5000});
    // With 800 points of content in a view of 300 the travel ends at 500. item8 starts at 580 -
    // 700 = -120 and so comes to rest at 380.
    EXPECT_TRUE(isNear(get("item8").getWorldCenter(), {320, 380}));
    // Content lower than the view has no room to scroll and goes back to hanging from the top.
    list.setInnerSize({300, 200});
    EXPECT_TRUE(isNear(get("item1").getWorldCenter(), {320, 580}));
}

TEST_F(WidgetTest, PicturesSetTheSizeUnlessTheLayoutHasFixedIt)
{
    show(R"({"image": "free", "picture": "UI/kit/gem.png"}, {"image": "fixed", "size": [200, 300]})");
    const std::string photo = files::writableFolder() + "photo.png";
    Image(30, 20, kRed).save(photo);
    get<ImageView>("free").setPicture(photo);
    get<ImageView>("fixed").setPicture(photo);
    EXPECT_FALSE(get<ImageView>("fixed").setPicture("missing.png"));

    EXPECT_THAT(harness.takeErrors(), Contains(HasSubstr("missing.png")));
    EXPECT_EQ(get("free").getContentSize(), (Size{30, 20}));
    EXPECT_EQ(get("fixed").getContentSize(), (Size{200, 300}));
    // This lies just inside the lower left corner of the 200 by 300 box, so the small photo was
    // stretched to fill it, and the failed setPicture() left it in place.
    EXPECT_EQ(pixelAt({225, 335}), kRed);
}

TEST_F(WidgetTest, ASlicedPictureKeepsItsBorders)
{
    const std::string file = files::writableFolder() + "banded.png";
    Image banded(40, 40, kWhite);
    // Pixels run row by row from the top, so this paints the upper ten rows red.
    std::ranges::fill(banded.pixels().first(40 * 10), kRed);
    banded.save(file);
    show(R"({"image": "", "size": [400, 400], "slice": [2, 16, 2, 4], "picture": ")" + file + R"("})");
    // The image's top edge is at 680. Unstretched, the red band ends at 670, between the two
    // samples; stretched tenfold with the rest it would reach down to 580 and both would be red.
    EXPECT_EQ(pixelAt({320, 675}), kRed);
    EXPECT_EQ(pixelAt({320, 665}), kWhite);
}

TEST_F(WidgetTest, ATextGrowsWithItsStringUnlessItHasABox)
{
    show(R"({"text": "letters", "string": "1"}, {"text": "digits", "string": "1", "font": "fonts/mininumber_1.fnt"},
            {"text": "boxed", "size": [80, 40]})");
    for (const char* name : {"letters", "digits"}) {
        const float narrow = get(name).getContentSize().width;
        get<Text>(name).setString("1234");
        EXPECT_GT(get(name).getContentSize().width, 2 * narrow) << name;
        EXPECT_EQ(get<Text>(name).getString(), "1234");
    }
    get<Text>("boxed").setString("Far too long for its box");
    EXPECT_EQ(get("boxed").getContentSize(), (Size{80, 40}));
}

TEST_F(WidgetTest, LayoutsPlaceItemsByEdgesAndSharesOfTheirParent)
{
    const std::string part = harness.fixture(
        "part.ExportJson", R"({"children": [{"panel": "included", "size": [10, "50%"], "at": ["right", -5]}]})");
    show(R"({"panel": "corner", "size": [20, 20], "at": ["right-70", "top-60"]},
            {"panel": "bar", "size": ["100%-40", 100], "anchor": [0.5, 0], "at": [0, "bottom+10"], "children": [
                {"panel": "share", "size": [20, 20], "at": ["25%+5", "top"]}, {"include": ")" +
         part + R"("}]})");
    EXPECT_EQ(get("corner").getWorldBox(), Rect::around({570, 900}, {20, 20}));
    EXPECT_EQ(get("bar").getWorldBox(), (Rect{{20, 10}, {600, 100}}));
    // A share is taken of the parent's size: 25% of the bar's 600 is 150, plus 5, counted from its
    // left edge at 20, gives 175.
    EXPECT_EQ(get("share").getWorldCenter(), (Vec2{175, 110}));
    // The included panel is measured against the bar too: half of its height of 100, at its right
    // edge of 620, and 5 below its middle at 60.
    EXPECT_EQ(get("included").getWorldBox(), Rect::around({620, 55}, {10, 50}));
}

TEST_F(WidgetTest, AFaultyLayoutIsRefusedWithItsNameAndTheReason)
{
    const std::pair<std::string, const char*> cases[] = {
        {R"({"panel": "a", "sise": [1, 1]})", "unknown key \"sise\""},
        {R"({"slider": "a"})", "slider"},
        {R"({"panel": "a", "at": ["top", 0]})", "bad length \"top\""},
        {R"({"panel": "a", "color": "#12345g"})", "bad colour"},
        {R"({"text": "a", "align": "middle"})", "middle"},
        {R"({"image": "a", "picture": "missing.png"})", "missing.png"},
        {R"({"panel": "a", "size": [1]})", "out of range"},
        {R"({"panel": )", "parse error"},
        {R"({"include": ")" + harness.fixture("layout.ExportJson", "") + R"("})", "includes itself"},
    };
    for (const auto& [item, reason] : cases) {
        EXPECT_EQ(load(item), nullptr) << item;
        EXPECT_THAT(harness.takeErrors(), Contains(AllOf(HasSubstr("layout.ExportJson"), HasSubstr(reason))));
    }
}

} // namespace
