/*
 * Draws small scenes through the harness and checks the colours in the screenshots, covering
 * orientation, blending, clipping, batching and render textures. Pictures become fixture files,
 * are shown as sprites and are then sampled at scene points, whose y grows upwards, while images
 * count their rows from the top. Many checks boil down to the four letters of quarters(), with a
 * dot for black. A test usually alters a node and samples again, since a new screenshot shows the
 * scene as it now stands.
 */
#include "engine/core/Files.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/NineSlice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "support/Pictures.h"

using namespace engine;

namespace {

class Drawing : public testing::Test, public Harness {
protected:
    /// 100 points a side, its lower left at the origin.
    Sprite* square(const std::string& name, Image image)
    {
        // The pictures passed in are 200 pixels wide and come out at 100 points, two pixels a
        // point, so a centre at 50 puts the corner at the origin.
        Sprite* sprite = Sprite::create(pictureFixture(*this, name, image));
        sprite->setPosition({50, 50});
        return sprite;
    }

    /// Opaque in its left or its lower half.
    Sprite* half(bool left)
    {
        Image image(200, 200);
        // The lower half starts at row 100 because rows count down from the top. What is not
        // filled must stay clear, as the stencil test cuts by it.
        fillPixels(image, 0, left ? 0 : 100, {left ? 100 : 200, left ? 200 : 100}, kWhite);
        return square(left ? "left.png" : "lower.png", image);
    }

    /// The colours in the quarters of that square, named by `colorName`: upper left, upper right, lower left, lower
    /// right.
    std::string quarters()
    {
        const Image image = screenshot();
        std::string names;
        // The points are the middles of the quarters, 25 points from the nearest edge, so
        // smoothing along edges cannot change a letter.
        for (const Vec2 point : {Vec2{25, 75}, {75, 75}, {25, 25}, {75, 25}})
            names += colorName(colorAt(image, point));
        return names;
    }
};

TEST_F(Drawing, SpritesAreUprightAndMirrorTurnAndStack)
{
    Sprite* sprite = show(square("quarters.png", fourColors(200)));
    EXPECT_EQ(quarters(), "RGBW");
    sprite->setFlippedX(true);
    EXPECT_EQ(quarters(), "GRWB");
    sprite->setFlippedY(true);
    EXPECT_EQ(quarters(), "WBGR");
    sprite->setRotation(90);
    // The turn is clockwise: from "WBGR" the lower left G moves to the upper left and the upper
    // left W to the upper right.
    EXPECT_EQ(quarters(), "GWRB");

    Sprite* child = half(true);
    sprite->addChild(child, -1);
    EXPECT_EQ(quarters(), "GWRB");
    child->setZOrder(1);
    // The quarter turn brings the child's left half to the top. The parent's flips do not reach
    // the child, or the lower quarters would be white instead.
    EXPECT_EQ(quarters(), "WWRB");
}

TEST_F(Drawing, BlendsByThePicturesAlphaTheNodesOpacityAndTheMode)
{
    show(ColorLayer::create({0, 0, 200}));
    Sprite* sprite = show(square("veil.png", Image(200, 200, {200, 0, 0, 128})));
    const auto seen = [this] { return colorAt(screenshot(), {50, 50}); };
    // Alpha 128 of 255 takes about half of each side: red 200 * 128 / 255 = 100, and blue 200 *
    // 127 / 255 = 100.
    EXPECT_TRUE(looksLike(seen(), {100, 0, 100}));
    sprite->setBlend(Blend::Additive);
    // Adding leaves the blue behind at its full 200 and still scales the red by its alpha.
    EXPECT_TRUE(looksLike(seen(), {100, 0, 200}));

    sprite->setBlend(Blend::Normal);
    // A JPEG carries no alpha, so the mixing further down comes from the node's opacity alone.
    // White times the tint gives the tint itself.
    sprite->setTexture(pictureFixture(*this, "opaque.jpg", Image(200, 200, kWhite)));
    sprite->setColor({200, 0, 0});
    EXPECT_TRUE(looksLike(seen(), {200, 0, 0}));
    sprite->setOpacity(128);
    EXPECT_TRUE(looksLike(seen(), {100, 0, 100}));
}

TEST_F(Drawing, AColorLayersAlphaStaysWithItAndAFadeGoesThroughBlack)
{
    show(ColorLayer::create(kWhite));
    show(ColorLayer::create({0, 0, 0, 128}))->addChild(square("quarters.png", fourColors(200)));
    EXPECT_EQ(quarters(), "RGBW");
    EXPECT_TRUE(looksLike(colorAt(screenshot(), {300, 300}), {127, 127, 127}));

    Director::get().replaceScene(Scene::holding(ColorLayer::create(kGreen)), 1);
    // The fade darkens the old scene in its first half and brightens the new one in its second.
    // Both samples are taken about midway through a half, where 255 has dropped to 127.
    step(16);
    EXPECT_TRUE(looksLike(colorAt(screenshot(), {25, 75}), {127, 0, 0}));
    step(30);
    EXPECT_TRUE(looksLike(colorAt(screenshot(), {25, 75}), {0, 127, 0}));
}

TEST_F(Drawing, StencilsCutByAlphaAndNest)
{
    ClippingNode* outer = show(ClippingNode::create(half(true)));
    ClippingNode* inner = ClippingNode::create(half(false));
    outer->addChild(ColorLayer::create(kRed));
    outer->addChild(inner);
    inner->addChild(ColorLayer::create(kGreen));
    // The outer stencil keeps the left half, where red fills both quarters. The inner one lies
    // within it and keeps the lower half, so green replaces red only at the lower left.
    EXPECT_EQ(quarters(), "R.G.");
    outer->setInverted(true);
    EXPECT_EQ(quarters(), ".R.G");
    inner->setInverted(true);
    EXPECT_EQ(quarters(), ".G.R");

    // What follows a clip is free of it.
    ClippingNode* next = show(ClippingNode::create(half(false)));
    next->addChild(ColorLayer::create(kBlue));
    EXPECT_EQ(quarters(), ".GBB");
}

TEST_F(Drawing, RectangleClipsNestAndEnd)
{
    struct Clipped : Node {
        void draw(Renderer& renderer, const Transform& toWorld, Color) override
        {
            const Rect everything{{}, {100, 100}};
            renderer.pushClip({{}, {100, 50}});
            renderer.fill(everything, toWorld, kRed);
            // This clip narrows the one before it, leaving the lower left quarter. If it replaced
            // that one, the upper left would turn green too.
            renderer.pushClip({{}, {50, 100}});
            renderer.fill(everything, toWorld, kGreen);
            renderer.popClip();
            renderer.popClip();
            // This lies outside both clips, so it shows up only if the two pops have ended them.
            renderer.fill({{50, 50}, {50, 50}}, toWorld, kBlue);
        }
    };
    show(make<Clipped>());
    EXPECT_EQ(quarters(), ".BGR");
}

TEST_F(Drawing, ANineSliceKeepsItsCorners)
{
    Image image(80, 80, kBlue);
    fillPixels(image, 0, 0, {20, 40}, kRed);
    // The stretching middle begins 10 points in and 20 down, so the red corner of 20 by 40 pixels
    // fits exactly in the fixed part and stays 10 by 20 points, with its bottom at 300 - 20 = 280.
    NineSlice* slices = show(NineSlice::create(pictureFixture(*this, "box.png", image), {{10, 20}, {20, 10}}));
    slices->setAnchor(anchor::kBottomLeft);
    slices->setContentSize({400, 300});

    const Image seen = screenshot();
    EXPECT_EQ(boundsOf(seen, kRed), (Rect{{0, 280}, {10, 20}}));
    EXPECT_EQ(boundsOf(seen, kBlue).at(anchor::kTopRight), (Vec2{400, 300}));
}

TEST_F(Drawing, SpritesOfOneTextureShareADrawCallAndUnseenOnesTakeNone)
{
    const std::string file = pictureFixture(*this, "dot.png", fourColors(4));
    for (int i = 0; i < 20'000; ++i) {
        Sprite* sprite = show(i % 2000 == 0 ? half(true) : Sprite::create(file));
        // Ten sprites of another texture are strewn among the dots, half of them invisible and
        // half off the left edge, reaching from -110 to -10. If they were queued, they would split
        // the dots into more draw calls.
        if (i % 2000 == 0)
            i % 4000 == 0 ? sprite->setVisible(false) : sprite->setPosition({-60, 50});
        else
            sprite->setPosition(i < 19'999 ? Vec2{300, 300} : Vec2{400, 400});
    }
    // The dot added last stands here alone, so its red upper left quarter proves that the end of
    // the queue is drawn too.
    EXPECT_EQ(colorName(colorAt(screenshot(), {399.5f, 400.5f})), 'R');
    EXPECT_EQ(Renderer::get().getDrawCalls(), 2); // One batch does not hold them all.
}

TEST_F(Drawing, BatchesLandWhereTheyArePutFrameAfterFrame)
{
    // A frame takes nearly a third of a vertex buffer, in two batches, so that batches begin part of the way in and
    // every other frame starts on the next buffer, until the round of them comes back to the first.
    const std::string file = pictureFixture(*this, "dot.png", fourColors(4));
    for (int i = 0; i < 5'000; ++i)
        show(Sprite::create(file))->setPosition({300, 300});
    Sprite* marker = show(square("marker.png", Image(200, 200, kWhite)));
    for (int frame = 0; frame < 10; ++frame) {
        // The column alternates and the row runs through three heights, so a place comes back only
        // after six frames.
        const Vec2 place{60.0f + 40 * static_cast<float>(frame % 2), 60.0f + 100 * static_cast<float>(frame % 3)};
        marker->setPosition(place);
        const Image seen = screenshot();
        EXPECT_EQ(colorName(colorAt(seen, place)), 'W') << frame;
        // For the two lower rows this is where the marker stood two frames earlier, so vertices
        // left over from that frame would show as white.
        EXPECT_EQ(colorName(colorAt(seen, place + Vec2{0, 100})), '.') << frame;
        EXPECT_EQ(colorName(colorAt(seen, {299.5f, 300.5f})), 'R') << frame;
    }
}

TEST_F(Drawing, ARenderTextureKeepsWhatIsDrawnAndIsShownAndSavedUpright)
{
    // The fraction is dropped: the canvas is 100 pixels a side, as the size of the saved photo
    // confirms.
    const Ref<RenderTexture> canvas = RenderTexture::create({100.9f, 100.9f}, 1);
    show(Sprite::createWithTexture(canvas))->setPosition({50, 50});
    EXPECT_EQ(quarters(), "....");

    Sprite* shape = half(false);
    shape->setOpacity(128);
    canvas->draw(shape);
    Sprite* picture = square("quarters.png", fourColors(200));
    // This mode paints only where the canvas already has something and keeps its alpha. The upper
    // half therefore stays clear, and the lower left reads as full blue at alpha 128.
    picture->setBlend(Blend::Inside);
    canvas->draw(picture);
    EXPECT_EQ(canvas->read().at(25, 25).a, 0);
    EXPECT_TRUE(looksLike(canvas->read().at(25, 75), {0, 0, 255, 128}));

    canvas->clear();
    canvas->draw(square("quarters.png", fourColors(200)));
    EXPECT_EQ(quarters(), "RGBW");

    // A photo has one pixel a point.
    const std::string photo = files::writableFolder() + "photo.jpg";
    ASSERT_TRUE(canvas->read().save(photo));
    scene().removeAllChildren();
    show(Sprite::create(photo))->setAnchor(anchor::kBottomLeft);
    EXPECT_EQ(shown<Sprite>()->getContentSize(), (Size{100, 100}));
    EXPECT_EQ(quarters(), "RGBW");
}

TEST_F(Drawing, ARenderTextureShownItselfLooksAsItsPixelsReadBack)
{
    const Ref<RenderTexture> canvas = RenderTexture::create({100, 100}, 1);
    Sprite* picture = square("quarters.png", fourColors(200));
    // Translucent pixels and the slanted edge below give partial alphas, where a mistake in
    // premultiplying would show.
    picture->setOpacity(160);
    canvas->draw(picture);
    Sprite* shape = half(true);
    shape->setRotation(30);
    canvas->draw(shape);

    const auto look = [&](const std::function<void(ImageView&)>& showPicture) {
        scene().removeAllChildren();
        ImageView* view = show(ImageView::create());
        showPicture(*view);
        view->setPosition({60, 40});
        view->setScaleX(1.2f);
        return screenshot();
    };
    const Image itself = look([&](ImageView& view) { view.showTexture(canvas); });
    const std::string file = files::writableFolder() + "read-back.png";
    // The pixels are cached under a path that is not written here, so setPicture has to find them
    // by name. Taking them premultiplied avoids the rounding of a conversion there and back.
    TextureCache::get().add(file, Texture::Pixels::ofPremultiplied(canvas->readPremultiplied()));
    const Image readBack = look([&](ImageView& view) { view.setPicture(file); });
    EXPECT_TRUE(std::ranges::equal(itself.pixels(), readBack.pixels()));
    // Two blank screenshots would be equal as well, so a good part of the picture has to be
    // visible.
    EXPECT_GT(std::ranges::count_if(itself.pixels(), [](Color pixel) { return pixel != kBlack; }), 5000);
}

} // namespace
