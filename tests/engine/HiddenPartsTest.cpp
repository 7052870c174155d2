/*
 * Checks that leaving out covered parts of pictures saves drawing without changing what is seen. A
 * wall picture with opaque, clear and translucent areas is drawn next to, over or under other
 * nodes, and the tests compare screenshots or count draw calls. One test uses the same wall built
 * from small sprites as its reference. The last one changes a scene that has stood still for some
 * frames, to see that nothing remembered from those frames is used wrongly.
 */
#include "engine/render/ColorLayer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "support/Pictures.h"

using namespace engine;

namespace {

constexpr int kSide = 400;

/// Opaque red, with a clear window, a translucent one and a pinhole.
Image wall()
{
    Image image(kSide, kSide, kRed);
    fillPixels(image, 40, 40, {120, 120}, {0, 0, 0, 0});
    fillPixels(image, 220, 60, {120, 200}, {255, 0, 0, 128});
    fillPixels(image, 100, 300, {3, 3}, {0, 0, 0, 0});
    // A single opaque pixel inside the clear window: the window cannot be skipped as if it were
    // wholly empty.
    image.at(70, 70) = kBlue;
    return image;
}

/// The same picture as sprites too small to be cut up or to hide anything.
Node* inSmallPieces(Texture* texture)
{
    constexpr int kPiece = 40;
    Node* pieces = Node::create();
    pieces->setContentSize({kSide, kSide});
    pieces->setAnchor(anchor::kCenter);
    for (int y = 0; y < kSide; y += kPiece) {
        for (int x = 0; x < kSide; x += kPiece) {
            // The region carries the piece's place in the full 400 by 400 picture, so the hundred
            // pieces form the wall although none of them is given a position.
            const FrameRegion region{x, y, {kPiece, kPiece}, x, y, {kSide, kSide}};
            Sprite* piece = Sprite::createWithFrame(make<SpriteFrame>(texture, region, 1.0f));
            piece->setAnchor(anchor::kBottomLeft);
            pieces->addChild(piece);
        }
    }
    return pieces;
}

TEST(HiddenParts, LeavingThemOutChangesNoPixel)
{
    const struct {
        float degrees;
        float scaleX;
        // The poses cover upright, mirrored and stretched, turned, barely translucent and plainly
        // translucent. At opacity 254 the wall is no longer opaque, so the green behind it has to
        // be drawn.
        int opacity;
    } poses[] = {{0, 1, 255}, {0, -2.3f, 255}, {33, 1.4f, 255}, {-100, 1, 254}, {5, 1, 100}};
    Harness game;
    const Ref<Texture> texture = Texture::create(wall(), 1);
    game.show(ColorLayer::create(kGreen));

    for (const auto& pose : poses) {
        const auto pictureOf = [&](Node* node) {
            // The half point keeps the upright picture's sides off whole pixels.
            game.show(node)->setPosition({301.5f, 477});
            node->setRotation(pose.degrees);
            node->setScaleX(pose.scaleX);
            node->setOpacity(pose.opacity);
            const Image picture = game.screenshot();
            // The node has to go before the next picture is taken, or the two versions would be
            // drawn over each other.
            node->removeFromParent();
            return picture;
        };
        const Image cut = pictureOf(Sprite::createWithTexture(texture));
        const Image whole = pictureOf(inSmallPieces(texture));
        int different = 0;
        for (std::size_t i = 0; i < cut.pixels().size(); ++i) {
            const Color one = cut.pixels()[i];
            const Color other = whole.pixels()[i];
            // Differences are summed over the three channels, and up to 12 in total passes as
            // rounding.
            different += std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b) > 12;
        }
        // A pixel whose middle lies on a slanted edge may fall either way.
        EXPECT_LE(different, pose.degrees == 0 ? 0 : 8) << pose.degrees << " degrees, scale " << pose.scaleX;
    }
}

TEST(HiddenParts, ACoveredPictureIsNotDrawnUprightOrTurned)
{
    for (const float degrees : {0.0f, 10.0f}) {
        Harness game;
        Sprite* covered = game.show(Sprite::createWithTexture(Texture::create(wall(), 1)));
        covered->setPosition({320, 480});
        covered->setRotation(degrees);
        game.show(ColorLayer::create(kGreen));
        game.screenshot();
        // The one call is the green layer's. The wall has to be dropped even when turned, where
        // its edges no longer follow the screen's.
        EXPECT_EQ(Renderer::get().getDrawCalls(), 1) << degrees << " degrees";
    }
}

TEST(HiddenParts, SmallPicturesStayBehindOrInFrontOfALargeOne)
{
    Harness game;
    const Ref<Texture> dot = Texture::create(Image(8, 8, kBlue), 1);
    // The dots share a texture, but merging them into one batch across the wall would put one of
    // them on the wrong side of it.
    const auto showDot = [&](Vec2 place) { game.show(Sprite::createWithTexture(dot))->setPosition(place); };
    showDot({220, 580}); // behind the clear window
    showDot({500, 530}); // behind red
    game.show(Sprite::createWithTexture(Texture::create(wall(), 1)))->setPosition({320, 480});
    showDot({500, 430}); // in front

    const Image seen = game.screenshot();
    std::string names;
    for (const Vec2 point : {Vec2{220, 580}, {500, 530}, {500, 430}})
        names += colorName(colorAt(seen, point));
    EXPECT_EQ(names, "BRB");
}

// What the queue learnt about a picture that stood still must not outlive a change to it or to what lies over it.
TEST(HiddenParts, AChangeUnderOrOverAStillPictureIsDrawn)
{
    // With the wall centred at {320, 480}, its upper left corner is at {120, 680}. This point is
    // pixel {100, 100}, the middle of the clear window, and the next is pixel {380, 150}, in plain
    // red.
    constexpr Vec2 kWindow{220, 580};
    constexpr Vec2 kOnRed{500, 530};
    const struct {
        const char* change;
        std::function<void(Sprite& back, Sprite& front)> make;
        Vec2 point;
        Color seen;
    } cases[] = {
        {"new pixels behind",
         [](Sprite& back, Sprite&) { back.getTexture()->setPixels(Texture::Pixels(Image(600, 900, kGreen))); }, kWindow,
         kGreen},
        {"clear pixels in front",
         [](Sprite&, Sprite& front) {
             front.getTexture()->setPixels(Texture::Pixels(Image(kSide, kSide, {0, 0, 0, 0})));
         },
         kOnRed, kBlue},
        {"a fade in front", [](Sprite&, Sprite& front) { front.setOpacity(128); }, kOnRed, {128, 0, 127}},
        {"a move in front", [](Sprite&, Sprite& front) { front.setPositionX(620); }, {300, 400}, kBlue},
        {"a move behind", [](Sprite& back, Sprite&) { back.setPositionX(-150); }, kWindow, kBlack},
        {"a new order", [](Sprite& back, Sprite&) { back.setZOrder(1); }, kOnRed, kBlue},
    };
    for (const auto& each : cases) {
        Harness game;
        Sprite* back = game.show(Sprite::createWithTexture(Texture::create(Image(600, 900, kBlue), 1)));
        Sprite* front = game.show(Sprite::createWithTexture(Texture::create(wall(), 1)));
        for (Sprite* sprite : {back, front})
            sprite->setPosition({320, 480});
        // The scene is drawn unchanged several times first, so that there is something learnt for
        // the change to overturn.
        for (int frame = 0; frame < 3; ++frame)
            game.screenshot();

        // The first two changes replace a texture's pixels and leave the sprites alone, so
        // watching the sprites' own properties would not be enough to notice them.
        each.make(*back, *front);
        EXPECT_TRUE(looksLike(colorAt(game.screenshot(), each.point), each.seen)) << each.change;
    }
}

} // namespace
