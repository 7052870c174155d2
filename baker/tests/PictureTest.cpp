/*
 * Bakes small SVG sources in a temporary folder and compares the resulting pixels, sheet entries
 * and glyphs with worked-out values; the last test calls the formula evaluator directly. The
 * baking tests write their sources first, then stop at once if tryBake reports an error, since the
 * results are loaded from its output. Pictures come out at two pixels to the unit unless a sheet
 * sets another density, so most expected sizes are doubled.
 */
#include "source/Formula.h"
#include "tests/Workshop.h"

namespace baker {
namespace {

using Pictures = Workshop;

std::string paint(const std::string& id, const std::string& colour, const std::string& more = "")
{
    // With a single stop the gradient is one flat colour, so one pixel tells which definition was
    // found.
    return "<linearGradient id='" + id + "' " + more + "><stop stop-color='" + colour + "'/></linearGradient>";
}

TEST_F(Pictures, CoverTheirBoxOrTheirInk)
{
    // The box starts 10 units left of the rect and 20 above it, so red begins at pixel (20, 40).
    // Without a box the ink counts: 10 x 4 units with a pad of 3 on each side make 16 x 10, or 32
    // x 20 pixels.
    writeSvg("home/a.svg", R"(
        <picture file="boxed.png, deep/photo.jpg" box="-10 -20 30 40" fill="red"><rect width="20" height="20"/></picture>
        <picture file="measured.png" pad="3"><rect x="500" y="-90" width="10" height="4" fill="blue" opacity=".5"/></picture>
        <picture file="nothing.png" box="0 0 4 4" blank="true"/>)");
    ASSERT_EQ(tryBake(), "");

    const Image boxed = baked("boxed.png");
    EXPECT_EQ(sizeOf(boxed), std::pair(60, 80));
    EXPECT_EQ(boxed.pixel(19, 40), kClear);
    EXPECT_EQ(boxed.pixel(20, 40), kRed);
    EXPECT_TRUE(readFile(resources / "deep/photo.jpg").starts_with("\xff\xd8"));

    const Image measured = baked("measured.png");
    EXPECT_EQ(sizeOf(measured), std::pair(32, 20));
    EXPECT_EQ(measured.pixel(5, 5), kClear);
    // In memory the colour is multiplied by its alpha, so half of 0xff blue is 0x80. A file
    // already multiplied would be halved again on loading, to about 0x40.
    EXPECT_EQ(measured.pixel(6, 6), 0x80000080) << "a PNG with premultiplied alpha would load darker";
}

TEST_F(Pictures, ALargeOneIsCutIntoBandsEachAPictureOfItsOwn)
{
    // 800 x 840 pixels in two bands, in stripes 40 rows high, so that the second band begins inside a stripe.
    writeSvg("home/a.svg", R"svg(
        <picture file="stripes.png" box="0 0 400 420" fill="blue">
          <rect width="400" height="420"/><rect each="i=0..20" y="${i*20}" width="400" height="10" fill="red"/>
        </picture>
        <picture file="small.png" box="0 0 350 350"><rect width="350" height="350"/></picture>)svg");
    ASSERT_EQ(tryBake(), "");

    EXPECT_TRUE(fs::exists(resources / "small.png"));
    EXPECT_FALSE(fs::exists(resources / "stripes.png"));
    EXPECT_FALSE(fs::exists(resources / "stripes-band3.png"));
    // Band 2 starts at row 420 of the whole, and 420 % 40 = 20 is the first blue row of a stripe,
    // so its row 0 must be blue.
    for (int band = 1, top = 0; band <= 2; ++band, top += 420) {
        const Image stripes = baked("stripes-band" + std::to_string(band) + ".png");
        ASSERT_EQ(sizeOf(stripes), std::pair(800, 420));
        for (int y = 0; y < stripes.height(); ++y) {
            for (const int x : {0, 799})
                ASSERT_EQ(stripes.pixel(x, y), (top + y) % 40 < 20 ? kRed : kBlue) << "band " << band << ", row " << y;
        }
    }
}

TEST_F(Pictures, SurviveTrimmingAndPacking)
{
    constexpr int kCount = 40;
    // The delimiter svg is needed because the fill ends in )", which would close a plain raw
    // string. No two frames share a colour, so a mix-up shows.
    writeSvg("home/a.svg", R"svg(
        <picture each="i=1..40" frame="f${i:02}.png" file="f${i:02}.png" sheet="ui/one.plist" box="0 0 50 50">
          <rect x="${i%7}" y="${i%5}" width="${5+i}" height="${50-i}" fill="rgb(${i*6},0,255)"/>
        </picture>)svg");
    // Frame names pair with sheets in order: the circle, 18 units across, is 36 pixels wide as
    // dot.png and 18 as spot.png at density 1.
    writeSvg("map/b.svg", R"(
        <sheet file="ui/one.plist, coarse.plist"><picture frame="dot.png, spot.png"><circle r="9"/></picture></sheet>
        <sheet file="coarse.plist" density="1"/>)");
    ASSERT_EQ(tryBake(), "");

    for (int i = 1; i <= kCount; ++i) {
        const std::string name = (i < 10 ? "f0" : "f") + std::to_string(i) + ".png";
        const Image packed = frame("ui/one.plist", name);
        const Image loose = baked(name);
        ASSERT_EQ(sizeOf(packed), sizeOf(loose));
        for (int y = 0; y < loose.height(); ++y)
            for (int x = 0; x < loose.width(); ++x)
                ASSERT_EQ(packed.pixel(x, y), loose.pixel(x, y)) << name;
    }
    EXPECT_EQ(frame("ui/one.plist", "dot.png").width(), 36);
    EXPECT_EQ(frame("coarse.plist", "spot.png").width(), 18);

    // For i = 35 both remainders are 0, so the ink touches the top left corner of its box. Its 40
    // units make 80 pixels, and the one clear pixel lies on the right.
    const tinyxml2::XMLElement& atEdge = entry("ui/one.plist", "name", "f35.png");
    EXPECT_EQ(atEdge.IntAttribute("w"), 81) << "trimmed to the ink and one clear pixel";
    // Loading the page leaves the parsed XML alone, whereas a call of frame here would invalidate
    // atEdge.
    const Image page = baked("ui/one.png");
    const int x = atEdge.IntAttribute("x"), y = atEdge.IntAttribute("y");
    EXPECT_EQ(page.pixel(x - 1, y - 1), page.pixel(x, y)) << "an edge is extruded";
}

TEST_F(Pictures, FindTheNearestId)
{
    writeSvg("library/paints.svg", paint("ink", "blue") + paint("near", "blue"));
    writeSvg("library/deep/things.svg", R"svg(<rect id="block" width="4" height="4" fill="url(#ink)"/>
        <template id="tile" fill="red"><rect width="4" height="4" fill="${fill}"/></template>)svg");
    writeSvg("home/shared.svg", paint("near", "lime"));
    writeSvg("home/a.svg", paint("ink", "red") + paint("mine", "lime") + R"svg(
        <picture file="local.png"><rect width="4" height="4" fill="url(#ink)"/></picture>
        <picture file="folder.png"><rect width="4" height="4" fill="url('#near')"/></picture>
        <picture file="library.png"><use href="#block"/></picture>
        <picture file="argument.png"><include href="#tile" fill="url(#mine)"/></picture>
        <picture file="default.png"><include href="#tile"/></picture>
        <table id="colours">colour
                            red
                            "lime"</table>
        <picture each="colours" file="own${row}.png">)svg" +
                               paint("own", "${colour}") + R"svg(<rect width="4" height="4" fill="url(#own)"/></picture>
        <picture file="overridden.png">)svg" +
                               paint("ink", "lime", "override='true'") + "<use href='#block'/></picture>");
    ASSERT_EQ(tryBake(), "");

    // An id is sought in the file first, then in its folder, then in the library. The library's
    // block keeps the library's blue ink although the calling file has a red one, unless the
    // picture overrides it. An argument belongs to the caller: mine is defined only in home/a.svg.
    // Both own pictures define the same id, each in its row's colour.
    const std::map<std::string, uint32_t> colours = {{"local", kRed},     {"folder", kLime},    {"library", kBlue},
                                                     {"argument", kLime}, {"default", kRed},    {"own1", kRed},
                                                     {"own2", kLime},     {"overridden", kLime}};
    for (const auto& [name, colour] : colours)
        EXPECT_EQ(baked(name + ".png").pixel(2, 2), colour) << name;
}

TEST_F(Pictures, MakeABitmapFont)
{
    writeSvg("fonts/a.svg", R"(<font file="f.fnt" chars="1&lt;é" line-height="20" spacing="2">
        <rect y="5" width="6" height="10"/><rect if="${char} == é" y="3" width="9" height="2"/></font>)");
    ASSERT_EQ(tryBake(), "");
    // In pixels, a width of 6 plus a spacing of 2 advances 16. The extra bar of é is 9 wide and
    // starts at 3, which gives 22 and a top of 6.
    for (const auto& [character, top, advance] : {std::tuple("1", 10, 16), {"<", 10, 16}, {"é", 6, 22}}) {
        const tinyxml2::XMLElement& glyph = entry("f.fnt", "char", character);
        EXPECT_EQ(glyph.IntAttribute("top"), top);
        EXPECT_EQ(glyph.IntAttribute("advance"), advance);
        EXPECT_EQ(xml.RootElement()->IntAttribute("line-height"), 40);
    }
}

TEST(Formulas, AreWorkedOut)
{
    const Variables variables = {{"n", "7"}, {"fill-colour", "#f00"}};
    // A hyphen within a name belongs to it, while one between spaces subtracts, from left to
    // right: 10 - 7 - 1 + 6 = 8. Angles are in degrees, and large results are written without an
    // exponent.
    const std::map<std::string, std::string> cases = {{"a${n:03}b${fill-colour}", "a007b#f00"},
                                                      {"${10 - n - 1 + 2*3}", "8"},
                                                      {"${-(n+1)/16} ${n%4}", "-0.5 3"},
                                                      {"${20*cos(270)} ${2*sin(30)}", "0 1"},
                                                      {"${n*100000}", "700000"}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(substitute(text, variables), expected);
    for (const char* text : {"${m}", "${n+}", "${(n}", "${n", "${1/0}", "${n n}"})
        EXPECT_THROW(substitute(text, variables), std::runtime_error) << text;
    // Two numbers compare by value: as text, 9 would come after 10, and 2 would differ from 2.0.
    for (const char* truth : {"9 < 10", "2 >= 2.0", "a != b", "3 > -4"})
        EXPECT_TRUE(holds(truth)) << truth;
    for (const char* lie : {"2 < 2", "a == b", "3 <= 2"})
        EXPECT_FALSE(holds(lie)) << lie;
}

} // namespace
} // namespace baker
