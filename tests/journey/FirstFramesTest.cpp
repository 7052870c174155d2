// The screens that open within a single frame find their pictures decoded beforehand when pictures are decoded in the
// background, as the program decodes them, and they look as they do when each picture is decoded as it is drawn.

#include "LevelFramework/FinishLayer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Input.h"
#include "moves/ItemPickerMoves.h"
#include "moves/Level2Moves.h"
#include "moves/Level6Moves.h"
#include "moves/LevelMoves.h"
#include "support/Game.h"

using namespace engine;

namespace {

struct Opening {
    const char* name;
    const char* screen;
    /// Steps until the last step has made what is to be seen.
    void (*open)(Harness&);
};

const Opening kOpenings[] = {
    {"FinishPopup", "level1",
     [](Harness& game) {
         passGuide(game, "first-frames-level1");
         game.tap("btn_skip");
         game.tap("btn_yes");
         game.waitUntil("the finish popup", [&] { return game.shown<FinishLayer>() != nullptr; });
     }},
    {"ExitQuestion", "home",
     [](Harness& game) {
         game.wait(1);
         // The question opens as the key goes down, and is drawn in that frame.
         Input::get().backKey(true);
         game.step();
     }},
    {"FlyingGame", "chooser",
     [](Harness& game) {
         game.waitFor("choose_1");
         game.wait(1);
         game.tap("choose_1");
     }},
    {"Mask", "level2",
     [](Harness& game) {
         clearFace(game);
         acceptFinish(game, "first-frames-level2");
         lightFace(game);
         pickItem(game, "mask", 2, "first-frames-level2-picker");
     }},
    {"PhotoCard", "level6",
     [](Harness& game) {
         passGuide(game, "first-frames-level6");
         game.wait(1);
         pressCamera(game);
     }},
};

struct FirstFrame {
    Image picture;
    int decodingWaits = 0;
};

FirstFrame firstFrame(const Opening& opening, bool inBackground)
{
    Game game;
    TextureCache::get().setDecodesOnDemand(!inBackground);
    game.start(opening.screen);
    opening.open(game);
    const int waits = Texture::getDecodingWaits();
    Image picture = game.screenshot();
    return {std::move(picture), Texture::getDecodingWaits() - waits};
}

class FirstFrames : public testing::TestWithParam<Opening> {};
INSTANTIATE_TEST_SUITE_P(, FirstFrames, testing::ValuesIn(kOpenings), [](const auto& info) { return info.param.name; });

TEST_P(FirstFrames, WaitForNoPictureAndLookAsWhenEachIsDecodedAsItIsDrawn)
{
    const FirstFrame ahead = firstFrame(GetParam(), true);
    const FirstFrame asDrawn = firstFrame(GetParam(), false);
    EXPECT_EQ(ahead.decodingWaits, 0);
    EXPECT_GT(asDrawn.decodingWaits, 0) << "nothing new was shown";
    ASSERT_EQ(ahead.picture.getSize(), asDrawn.picture.getSize());
    EXPECT_TRUE(std::ranges::equal(ahead.picture.pixels(), asDrawn.picture.pixels()));
}

} // namespace
