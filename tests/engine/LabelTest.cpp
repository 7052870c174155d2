/*
 * Lays out text in outline and bitmap fonts, and checks the resulting lines and sizes and the ink
 * found in screenshots. The labels are altered in place, so the tests also show that a new box,
 * style or text leads to a new layout. Fonts that cannot be loaded must give a null label and an
 * error naming the file.
 */
#include "engine/text/Label.h"
#include "engine/text/BitmapLabel.h"
#include "support/Pictures.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

const TextStyle kPlain{.font = "fonts/Sentence.ttf", .size = 40};
constexpr const char* kSentence = "Help the princess, déjà vu!\nQuickly";

TEST(Labels, WrapBetweenWordsAndShrinkIntoTheirBox)
{
    Harness harness;
    Label* label = harness.show(Label::create(kSentence, kPlain));
    label->setPosition({320, 480});
    EXPECT_THAT(label->getLines(), ElementsAre("Help the princess, déjà vu!", "Quickly"));

    // A height of 0 sets no limit, so the text only wraps. Four lines of 50 points make the
    // content 200 high.
    label->setBox({200, 0});
    EXPECT_THAT(label->getLines(), ElementsAre("Help the", "princess,", "déjà vu!", "Quickly"));
    EXPECT_EQ(label->getContentSize(), (Size{200, 200}));

    label->setBox({200, 80});
    const Rect ink = boundsOf(harness.screenshot(), kWhite);
    // Uniting the box with the ink leaves it unchanged only if no ink sticks out. The height check
    // below keeps the text from shrinking more than it needs to.
    EXPECT_EQ(label->getWorldBox().united(ink), label->getWorldBox());
    EXPECT_GT(ink.size.height, 55);
}

TEST(Labels, AlignInTheirBoxWithAnEvenOutlineAndFollowTheirText)
{
    Harness harness;
    TextStyle style = kPlain;
    style.outline = 4;
    style.outlineColor = kRed;
    Label* label = harness.show(Label::create("HH", style, {400, 200}));
    label->setPosition({320, 480});
    const Image centred = harness.screenshot();
    const Rect letters = boundsOf(centred, kWhite);
    EXPECT_TRUE(isNear(letters.center(), {320, 480}, 2));
    EXPECT_TRUE(isNear(boundsOf(centred, kRed).origin, letters.grown(4).origin, 1.5f));
    EXPECT_TRUE(isNear(boundsOf(centred, kRed).center(), letters.center(), 1));

    style.align = TextAlign::Right;
    style.verticalAlign = VerticalAlign::Top;
    label->setStyle(style);
    label->setText("HHHH");
    const Rect moved = boundsOf(harness.screenshot(), kWhite);
    // The box reaches from 120 to 520 across and up to 580, so right-aligned ink ends just short
    // of 520.
    EXPECT_TRUE(isNear(moved.at(anchor::kRight), {518, 555}, 4));
    EXPECT_GT(moved.size.width, 1.9f * letters.size.width);

    label->setText("");
    EXPECT_EQ(boundsOf(harness.screenshot(), kWhite), Rect{});
}

TEST(Labels, OfPicturesAdvanceByTheirGlyphs)
{
    Harness harness;
    pictureFixture(harness, "digits.png", fourColors(64));
    const std::string font = harness.fixture("digits.fnt", R"(<font image="digits.png" density="2" line-height="40">
        <glyph char="1" x="2" y="2" w="20" h="20" left="4" top="6" advance="30"/>
        <glyph char="×" x="36" y="2" w="10" h="10" left="0" top="0" advance="12"/></font>)");
    BitmapLabel* label = harness.show(BitmapLabel::create("×11", font));
    label->setAnchor(anchor::kBottomLeft);
    EXPECT_EQ(label->getContentSize(), (Size{36, 20}));
    // The font has two pixels a point. The × advances 6, and the first 1 starts 2 further on, at
    // 8. The second starts at 6 + 15 + 2 = 23 and ends at 33, making 25 in all. The × itself is
    // cut from the green quarter, so it does not count.
    EXPECT_EQ(boundsOf(harness.screenshot(), kRed), (Rect{{8, 7}, {25, 10}}));

    label->setText("12");
    // The font has no 2, which adds no width: only the 15 points of the 1 remain.
    EXPECT_EQ(label->getContentSize().width, 15);
    EXPECT_THAT(harness.takeErrors(), ElementsAre(HasSubstr("digits.fnt")));
}

TEST(Labels, NeedAGoodFont)
{
    Harness harness;
    EXPECT_EQ(Label::create("a", {.font = harness.fixture("bad.ttf", "no font")}), nullptr);
    EXPECT_EQ(BitmapLabel::create("1", "absent.fnt"), nullptr);
    EXPECT_THAT(harness.takeErrors(), ElementsAre(HasSubstr("bad.ttf"), HasSubstr("absent.fnt")));
}

} // namespace
