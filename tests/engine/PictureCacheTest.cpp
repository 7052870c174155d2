/*
 * Draws pictures and sheet frames through the shared texture and frame caches, and checks what
 * appears on screen, how much memory stays in use and which errors are logged. The parameterized
 * tests run once for each decoding mode, and the upload test sets its own mode. Fixture files are
 * written first, then loaded by path, and screenshots bring about the drawing. The byte and wait
 * counters belong to the whole process, so tests compare them with a value taken earlier.
 */
#include "engine/actions/Actions.h"
#include "engine/core/Files.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "support/Pictures.h"

#include <gmock/gmock.h>
#include <random>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Runs with decoding at load time, as in the game, and on demand, as in other tests.
class PictureCache : public testing::TestWithParam<bool>, public Harness {
protected:
    // The reference to the cache is declared further down, but members are initialized before this
    // body runs.
    PictureCache() { textures.setDecodesOnDemand(GetParam()); }

    /// "red" is trimmed: 20 x 20 pixels, 10 from the left and 40 from the top of a picture of 100 x 80.
    std::string sheet()
    {
        pictureFixture(*this, "sheet.png", fourColors(64));
        return fixture("sheet.plist", R"(<sheet image="sheet.png" density="1">
            <frame name="red" x="2" y="2" w="20" h="20" left="10" top="40" width="100" height="80"/>
            <frame name="blue" x="2" y="40" w="10" h="10" left="0" top="0" width="10" height="10"/></sheet>)");
    }

    void changeScene()
    {
        // A replacement takes effect in the next frame, so the step after the request is what
        // carries it out.
        wait(2);
        Director::get().replaceScene(Scene::create());
        step();
    }

    TextureCache& textures = TextureCache::get();
    SpriteFrameCache& frames = SpriteFrameCache::get();
};

TEST_P(PictureCache, ATrimmedFrameKeepsItsPlaceAndItsName)
{
    ASSERT_TRUE(frames.addSheet(sheet()));
    // This sheet offers a second "red" of 8 x 8. The first one has to win, as the size of 100 x 80
    // below shows.
    frames.addSheet(fixture("other.plist", R"(<sheet image="sheet.png"><frame name="red" w="8" h="8"/></sheet>)"));
    Sprite* sprite = show(Sprite::createWithFrame("red"));
    sprite->setAnchor(anchor::kBottomLeft);
    EXPECT_EQ(sprite->getContentSize(), (Size{100, 80}));
    // The top of the trimmed part lies 40 below the top of the picture, so its lower edge is at 80
    // - 40 - 20 = 20.
    EXPECT_EQ(boundsOf(screenshot(), kRed), (Rect{{10, 20}, {20, 20}}));

    sprite->setFlippedX(true);
    sprite->setFixedSize({200, 160});
    // Flipping turns the whole untrimmed picture: the left margin becomes 100 - 10 - 20 = 70. The
    // fixed size then doubles everything, which gives 140 across and 40 up.
    EXPECT_EQ(boundsOf(screenshot(), kRed), (Rect{{140, 40}, {40, 40}}));

    sprite->run(sequence(animateFrames({"red", "blue"}, 0.5f), hide()));
    // Each frame lasts 0.5 s, so "blue" shows at 0.6 s, stretched to the fixed size. The sequence
    // hides the sprite at 1 s.
    wait(0.6f);
    EXPECT_EQ(boundsOf(screenshot(), kBlue), (Rect{{}, {200, 160}}));
    wait(0.4f);
    EXPECT_FALSE(sprite->isVisible());
}

TEST_P(PictureCache, ASceneChangeFreesWhatNothingShowsAndAFrameStaysUsable)
{
    screenshot();
    step();
    // Taken after a first screenshot and step, so that whatever these load is part of the
    // baseline.
    const std::size_t atRest = Texture::getResidentBytes();
    frames.addSheet(sheet());
    show(Sprite::createWithFrame("red"));
    // This reference keeps the sprite, and with it the texture, alive after its scene has gone.
    // Its 10 x 10 pixels are all that may remain above the baseline.
    const Ref<Sprite> kept = show(Sprite::create(pictureFixture(*this, "kept.png", Image(10, 10, kGreen))));
    screenshot();

    changeScene();
    EXPECT_EQ(Texture::getResidentBytes(), atRest + 10 * 10 * sizeof(Color));
    // The sheet's texture was freed with the old scene, yet the frame is still known by name and
    // its pixels come back when it is shown.
    show(Sprite::createWithFrame("blue"))->setPosition({5, 5});
    EXPECT_EQ(boundsOf(screenshot(), kBlue), (Rect{{}, {10, 10}}));
}

TEST_P(PictureCache, ABackgroundLoadAnswersOnceInALaterFrameAndNeverToTheDead)
{
    const std::string file = pictureFixture(*this, "a.png", fourColors(8));
    Node* owner = show(Node::create());
    std::vector<std::string> answers;
    const auto note = [&](Texture* texture) { answers.push_back(texture ? "texture" : "null"); };

    textures.loadAsync(owner, file, note);
    textures.loadAsync(owner, "absent.png", note);
    // Nothing holds this node, so draining the pool below destroys it, and its answer must never
    // arrive.
    textures.loadAsync(Node::create(), file, note);
    frames.addSheetAsync(owner, sheet(), [&] { answers.push_back(frames.has("red") ? "sheet" : "early"); });
    frames.addSheetAsync(owner, "absent.plist", [&] { answers.push_back("no sheet"); });
    // Loading the file directly in between does not let the next request answer early: it still
    // waits for a later frame and for its turn.
    textures.load(file);
    textures.loadAsync(owner, file, note);
    Object::drainPool();
    EXPECT_TRUE(answers.empty());

    step(5);
    // Answers come in the order of the requests, without the dead node's. A missing picture
    // answers with null, and a missing sheet still calls back. These two failures log the two
    // errors.
    EXPECT_THAT(answers, ElementsAre("texture", "null", "sheet", "no sheet", "texture"));
    EXPECT_EQ(takeErrors().size(), 2);
}

TEST_P(PictureCache, PicturesDecodedAheadAreDrawnWithoutWaitingAndThoseNeverDrawnAreCounted)
{
    const std::string shown = pictureFixture(*this, "shown.png", fourColors(8));
    const std::string unseen = pictureFixture(*this, "unseen.png", Image(10, 10, kGreen));
    // Passing false puts the decoding off: the textures are handed back, and stepping alone does
    // not decode them.
    std::vector<Ref<Texture>> putOff = textures.loadDuring([&] { textures.load(shown), textures.load(unseen); }, false);
    ASSERT_EQ(putOff.size(), 2u);
    const std::size_t before = Texture::getResidentBytes();
    step(2);
    EXPECT_EQ(Texture::getResidentBytes(), before) << "decoded without being asked";

    const int waits = Texture::getDecodingWaits();
    const std::size_t undrawn = Texture::getUndrawnBytes();
    for (const Ref<Texture>& texture : putOff)
        textures.prepare(*texture);
    step();
    show(Sprite::create(shown))->setAnchor(anchor::kBottomLeft);
    // A loose picture shows two pixels to a unit here, so 8 x 8 pixels cover 4 x 4 units and the
    // red quarter covers 2 x 2 at the upper left.
    EXPECT_EQ(boundsOf(screenshot(), kRed), (Rect{{0, 2}, {2, 2}}));
    // Preparing decodes ahead only in the mode that does not decode on demand. On demand, the
    // drawing itself has to wait once.
    EXPECT_EQ(Texture::getDecodingWaits() - waits, GetParam() ? 1 : 0);

    // These references would keep both textures alive through the scene change, and the unseen one
    // is counted only when it is freed.
    putOff.clear();
    changeScene();
    // The unseen picture costs 10 x 10 pixels if it was decoded ahead, and nothing if decoding
    // waited for a drawing that never came.
    EXPECT_EQ(Texture::getUndrawnBytes() - undrawn, GetParam() ? 0 : 10 * 10 * sizeof(Color));
}

TEST_P(PictureCache, ABadFileLogsOneErrorAndGivesNothing)
{
    // Large pictures are measured from their ends, small ones from the whole file.
    Image large(128, 128);
    std::mt19937 noise(1);
    // Noise hardly compresses, which keeps the file large. The fixed seed gives the same pixels in
    // each run.
    for (Color& pixel : large.pixels())
        pixel = {static_cast<std::uint8_t>(noise()), 0, 0, 255};
    const auto cutShort = [this](const std::string& name, const Image& image) {
        const std::string bytes = *files::read(pictureFixture(*this, name, image));
        // The cut file replaces the whole one under the same name. A PNG ends with an empty chunk
        // of 12 bytes, so losing 30 also damages what stands before it.
        return fixture(name, bytes.substr(0, bytes.size() - 30));
    };
    for (const char* name : {"large.png", "large.jpg"})
        EXPECT_EQ(Sprite::create(pictureFixture(*this, name, large))->getTexture()->getPixelSize(), large.getSize());
    for (const std::string& file :
         {std::string("absent.png"), fixture("empty.jpg", ""), fixture("text.png", "hello"),
          fixture("bare.jpg", "\xff\xd8\xff\xd9"), cutShort("a.png", fourColors(64)), cutShort("a.jpg", fourColors(64)),
          cutShort("b.png", large), cutShort("b.jpg", large)}) {
        EXPECT_EQ(Sprite::create(file), nullptr);
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(file)));
    }
    for (const char* text : {"<sheet", "<sheet/>", R"(<sheet image="a.png"><frame/></sheet>)"}) {
        EXPECT_FALSE(frames.addSheet(fixture("bad.plist", text)));
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("bad.plist")));
    }
    EXPECT_EQ(Sprite::createWithFrame("unknown"), nullptr);
    EXPECT_FALSE(fourColors(2).save("/nowhere/a.jpg"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("unknown"), HasSubstr("/nowhere/a.jpg")));
}

TEST_P(PictureCache, AWholePictureTooLargeToShowIsRefusedForItsSize)
{
    const std::pair<const char*, Image> cases[] = {{"wide.jpg", Image(8193, 2)}, {"tall.png", Image(1, 9000)}};
    for (const auto& [name, image] : cases) {
        // The empty fixture only supplies a path, which the save then fills.
        const std::string file = fixture(name, "");
        ASSERT_TRUE(image.save(file));
        EXPECT_EQ(Sprite::create(file), nullptr);
        EXPECT_EQ(Image::measure(file), std::nullopt);
        const std::string size = std::to_string(image.getWidth()) + " x " + std::to_string(image.getHeight());
        // Creating the sprite logs the first error and measuring the file logs the second, so the
        // order of these calls matters.
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(file + ": is " + size + " pixels, and each side must be 1 to "),
                                              HasSubstr(size)));
    }
}

class PictureUpload : public testing::Test, public Harness {};

TEST_F(PictureUpload, ALargePictureGoesUpInBandsAndIsWholeWhenDrawnMidway)
{
    // Of more than a frame's share of the graphics memory's bandwidth.
    const std::string file = pictureFixture(*this, "large.png", fourColors(1600));
    const int waits = Texture::getDecodingWaits();
    TextureCache::get().setDecodesOnDemand(false);
    const Ref<Texture> large = TextureCache::get().load(file);
    step();
    screenshot(); // Nothing shows it, but it goes up in part.

    Sprite* sprite = show(Sprite::create(file));
    sprite->setAnchor(anchor::kBottomLeft);
    sprite->setScale(0.5f);
    const Image picture = screenshot();
    // The 1600 pixels make 800 units, halved by the scale to 400, so each colour covers 200 x 200.
    // The spots at height 3 look at the last rows of the picture.
    const std::pair<Vec2, Color> kSpots[] = {{{100, 300}, kRed},   {{300, 300}, kGreen}, {{100, 100}, kBlue},
                                             {{300, 100}, kWhite}, {{100, 3}, kBlue},    {{300, 3}, kWhite}};
    for (const auto& [spot, color] : kSpots)
        EXPECT_EQ(colorAt(picture, spot), color) << spot;
    EXPECT_EQ(Texture::getDecodingWaits() - waits, 0);
}

INSTANTIATE_TEST_SUITE_P(, PictureCache, testing::Bool(),
                         [](const auto& info) { return info.param ? "OnDemand" : "AtOnce"; });

} // namespace
