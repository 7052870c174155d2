/*
 * Checks how a design box of 640 by 960 is fitted into windows of other shapes and how positions
 * are measured from the borders. Each case needs setUpScreenAdapter() on a running harness before
 * it asks for any point.
 */
#include "AdapterScreen.h"
#include "support/Harness.h"

using namespace engine;

namespace {

TEST(AdapterScreenTest, TheDesignBoxFitsWholeAndCentred)
{
    const struct {
        Size frame, window;
        Vec2 offset;
    } cases[] = {{{600, 960}, {640, 1024}, {0, 32}}, {{1536, 2048}, {720, 960}, {40, 0}}, {{640, 960}, {640, 960}, {}}};

    // The smaller of the two ratios sets the scale. For 600 by 960 it is 600 / 640 = 0.9375, which
    // makes the window 640 by 1024 and leaves 64 points, 32 on either side.
    for (const auto& [frame, window, offset] : cases) {
        Harness harness({.window = frame});
        AdapterScreen::getInstance()->setUpScreenAdapter(640, 960);
        EXPECT_EQ(View::get().getSize(), window);
        EXPECT_EQ(designPoint({}), offset);
        EXPECT_EQ(designCenter(), window.center());
    }
}

TEST(AdapterScreenTest, BordersMeasureFromTheirEdge)
{
    Harness harness({.window = {1536, 2048}});
    AdapterScreen::getInstance()->setUpScreenAdapter(640, 960);
    const struct {
        unsigned xType, yType;
        Vec2 expected;
    } cases[] = {
        {BORDER_RIGHT, BORDER_TOP, {710, 940}},
        {BORDER_LEFT, BORDER_BOTTOM, {10, 20}},
        {BORDER_DESIGN | BORDER_RIGHT, BORDER_TOP | BORDER_BOTTOM, {50, 20}},
        {BORDER_TOP, BORDER_RIGHT, {10, 20}},
    };
    // The window is 720 by 960 with the design box 40 in. When flags are combined, design wins
    // over right (40 + 10 = 50) and bottom over top; a flag of the wrong axis counts as left or
    // bottom.
    for (const auto& [xType, yType, expected] : cases)
        EXPECT_EQ(_G_GetPosition(10, 20, BorderType(xType), BorderType(yType)), expected) << xType << ", " << yType;
}

} // namespace
