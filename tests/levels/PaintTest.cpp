/*
 * Paints on scribble canvases and reads the pixels and the painted share back. The fixture writes
 * its brushes and targets as picture files and places a canvas at a known spot, so world points
 * translate into canvas points by subtracting 200 and 300. A canvas has two pixels to a point,
 * which is why target pictures are twice its size. The last test checks the counting of opaque
 * pixels by itself.
 */
#include "Levels/Level5/PaintNodes.h"
#include "engine/core/Files.h"
#include "support/Harness.h"

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0, 255};
// Half transparent on purpose: paint that built up over several strokes would show as a higher
// alpha.
constexpr Color kPaleBlue{0, 0, 255, 100};
constexpr Size kCanvas{100, 40};

/// Paints with a square brush of 10 points on a canvas whose lower left is at 200, 300.
class PaintTest : public testing::Test {
protected:
    std::string picture(const std::string& name, const Image& image)
    {
        // The empty fixture reserves the file under the name the game uses; the image then
        // overwrites it at the resolved path.
        const std::string file = game.fixture(name, "");
        image.save(files::resolve(file));
        return file;
    }
    std::string target(const std::string& name, Color color) { return picture(name, Image(200, 80, color)); }

    template <class Canvas>
    Canvas& place(Canvas* canvas, Size size = kCanvas)
    {
        // The position is the centre of the canvas: for 100 by 40 it is 250, 320, which puts the
        // lower left at 200, 300.
        canvas->setPosition(Vec2{200, 300} + size.center());
        canvas->useBrush(picture("brush.png", Image(20, 20, kWhite)));
        return *game.show(canvas);
    }
    static Color pixelAt(const ScribbleNode& canvas, int x, int y)
    {
        const Image image = canvas.getCanvas()->read();
        // Takes canvas points counted from the lower left, while image rows run from the top: y =
        // 10 on a canvas 80 pixels high is row 59.
        return image.at(2 * x, image.getHeight() - 1 - 2 * y);
    }

    Harness game;
};

TEST_F(PaintTest, AFastStrokeRevealsTheTargetWithoutGapsAndNothingElse)
{
    auto& canvas = place(PaintScribbleNode::create(kCanvas));
    canvas.paint({0, 310}, {640, 310});
    EXPECT_EQ(canvas.getPercentage(), 0);
    EXPECT_EQ(pixelAt(canvas, 50, 10).a, 0) << "there was no target";

    canvas.useTarget(target("red.png", kRed));
    EXPECT_EQ(canvas.getPercentage(), 0);
    canvas.paint({0, 310}, {640, 310});
    // The brush covers 10 of the 40 points in height, from 5 to 15, so one stroke across is a
    // quarter.
    EXPECT_EQ(canvas.getPercentage(), 0.25f);
    EXPECT_EQ(pixelAt(canvas, 50, 10), kRed);
    EXPECT_EQ(pixelAt(canvas, 50, 30).a, 0);
}

TEST_F(PaintTest, ANewTargetReplacesOldPaintUnderTheBrushAndNeverBuildsUp)
{
    auto& canvas = place(PaintScribbleNode::create(kCanvas));
    canvas.useTarget(target("red.png", kRed));
    canvas.paint({200, 310}, {300, 310});
    canvas.useTarget(target("blue.png", kPaleBlue));
    // The vertical strokes cover x from 45 to 55, so the red at 20 stays. Where they cross it, the
    // blue replaces the red with its own alpha of 100, even after five passes.
    for (int stroke = 0; stroke < 5; ++stroke)
        canvas.paint({250, 300}, {250, 340});

    EXPECT_EQ(pixelAt(canvas, 20, 10), kRed);
    EXPECT_EQ(pixelAt(canvas, 50, 10), kPaleBlue);
    EXPECT_EQ(pixelAt(canvas, 50, 30), kPaleBlue);
}

TEST_F(PaintTest, CoverageIsMeasuredAgainstTheLatestTargetThatLoaded)
{
    auto& canvas = place(PaintScribbleNode::create(kCanvas));
    canvas.useTarget(target("red.png", kRed));
    canvas.paint({0, 310}, {640, 310});

    Image halfFaint(200, 80, {0, 0, 0, 31});
    // The upper half gets alpha 30, which does not count, and the lower half 31, which does. The
    // red stroke lies in the lower 20 points and covers 10 of them, hence 0.5.
    std::ranges::fill(halfFaint.pixels().first(200 * 40), Color{0, 0, 0, 30});
    canvas.useTarget(picture("half.png", halfFaint));
    EXPECT_EQ(canvas.getPercentage(), 0.5f);

    // A target that fails to load leaves the previous measure in force. This and the refused
    // canvas below log one error each.
    EXPECT_FALSE(canvas.useTarget("nowhere.png"));
    EXPECT_EQ(canvas.getPercentage(), 0.5f);
    EXPECT_FALSE(PaintScribbleNode::create({0.5f, 10}));
    EXPECT_EQ(game.takeErrors().size(), 2u);
}

TEST_F(PaintTest, CoverageCountsTheTopAndBottomRowsOfATallCanvas)
{
    constexpr Size kTall{100, 400};
    auto& canvas = place(PaintScribbleNode::create(kTall), kTall);
    canvas.useTarget(picture("tall.png", Image(200, 800, kRed)));
    // The strokes reach exactly to the lower and upper edge, so a row missed at either end would
    // lower the result of 20 / 400.
    canvas.paint({0, 305}, {640, 305});
    canvas.paint({0, 695}, {640, 695});
    EXPECT_FLOAT_EQ(canvas.getPercentage(), 2 * 10 / kTall.height);
}

TEST_F(PaintTest, ATouchCanvasPaintsUnderTheFingerUntilItIsDisabled)
{
    auto& canvas = place(create<ScribbleTouchNode>(kCanvas));
    canvas.useTarget(target("red.png", kRed));
    game.drag({210, 310}, {290, 310});
    canvas.disable();
    game.drag({210, 330}, {290, 330});

    EXPECT_EQ(pixelAt(canvas, 50, 10), kRed);
    EXPECT_EQ(pixelAt(canvas, 50, 30).a, 0);
}

TEST(PaintCount, CountsThePixelsMoreThanFaintlyOpaqueWhateverTheirColourAndNumber)
{
    const std::vector<std::uint8_t> alphas{0, 30, 31, 255, 31, 30, 200, 29, 255};
    std::vector<Color> pixels;
    for (std::size_t i = 0; i < alphas.size(); ++i)
        pixels.push_back({static_cast<std::uint8_t>(255 * (i % 2)), 255, static_cast<std::uint8_t>(i), alphas[i]});
    // Entry n is the count for the first n pixels, where only an alpha above 30 counts. Trying
    // each length from 0 to 9 covers odd remainders as well.
    const int expected[] = {0, 0, 0, 1, 2, 3, 3, 4, 4, 5};
    for (std::size_t count = 0; count <= pixels.size(); ++count)
        EXPECT_EQ(PaintCoverage::calculatePixel(std::span(pixels).first(count)), expected[count]) << count << " pixels";
}

} // namespace
