/*
 * Follows the fireworks from a request made before their pictures are loaded, which yields null
 * and one error, through six bursts at once to the last picture's end.
 */
#include "engine/render/Sprite.h"
#include "libs/vrk_extends/KWFireworks.h"
#include "support/Harness.h"

using namespace engine;
using namespaceKW::KWFireworks;

namespace {

TEST(FireworksTest, OnceItsPicturesHaveArrivedSixBurstsGoOff)
{
    Harness harness;
    KWFireworks::loadFinish();
    EXPECT_FALSE(KWFireworks::createFinish());
    EXPECT_EQ(harness.takeErrors().size(), 1u);

    KWFireworks::loadFinish();
    harness.step(3);
    ASSERT_TRUE(harness.show(KWFireworks::createFinish()));
    EXPECT_EQ(harness.allShown<Sprite>().size(), 1u);

    harness.wait(1);
    EXPECT_EQ(harness.allShown<Sprite>().size(), 6u);
    harness.stage("fireworks");
    harness.step(65);
    ASSERT_EQ(harness.allShown<Sprite>().size(), 1u);
    EXPECT_EQ(harness.shown<Sprite>()->getPictureName(), "Z_F_012.png");
    // The final burst shows its last picture until this frame, which then removes its sprite.
    harness.step();
    EXPECT_FALSE(harness.shown<Sprite>());
}

} // namespace
