// A press that a screen gives no sound of its own clicks as the others do, so that a child hears that it was taken.

#include "FrontEnd/ShopScene.h"
#include "Sounds.h"
#include "moves/CabinetMoves.h"
#include "moves/ChooserMoves.h"
#include "moves/LevelMoves.h"
#include "support/Game.h"

#include <gmock/gmock.h>

namespace {

struct Press {
    std::string name;
    /// Brings the game to the press.
    std::function<void(Game&)> before;
    // Must do nothing but the press itself. The sound is counted just before it, so a preparing
    // tap in here that made the same sound would let the test pass without the press.
    std::function<void(Game&)> press;
    std::string sound;
};

// googletest finds this by argument-dependent lookup and prints the name beside a failing row;
// without it the row would be shown as raw bytes.
void PrintTo(const Press& press, std::ostream* out)
{
    *out << press.name;
}

/// Opens the level at that step, counted from 1, by skipping those before it.
void startStep(Game& game, const std::string& level, int step)
{
    game.start(level);
    passGuide(game, "guide");
    // Step 1 skips nothing, and step 4 skips three times, with skipped at 1, 2 and 3.
    for (int skipped = 1; skipped < step; ++skipped)
        skipStep(game);
}

class Presses : public testing::TestWithParam<Press> {};

TEST_P(Presses, SoundWhenTheScreenHasNoSoundOfItsOwnForThem)
{
    Game game;
    GetParam().before(game);
    // The way to the press may have made the same sound already, so the test compares counts and
    // does not just ask whether the sound was heard.
    const int before = game.timesHeard(GetParam().sound);
    GetParam().press(game);
    game.wait(0.5f);
    EXPECT_GT(game.timesHeard(GetParam().sound), before);
}

const Press kPresses[] = {
    {"the store's get button",
     [](Game& game) {
         game.start("home");
         game.show(ShopScene::create());
         waitForStore(game);
     },
     [](Game& game) { game.tap("btn_get"); }, sounds::kButton},
    {"the chooser's back button",
     [](Game& game) {
         game.start("chooser");
         waitForChooser(game);
     },
     [](Game& game) { game.tap("btn_back"); }, sounds::kButton},
    {"level 1's vial, which opens the cabinet", [](Game& game) { startStep(game, "level1", 1); },
     [](Game& game) { tapTool(game, "vial"); }, sounds::kGlassClick},
    {"the cabinet's close button",
     [](Game& game) {
         startStep(game, "level1", 1);
         tapTool(game, "vial");
     },
     [](Game& game) { game.tap("closeCabinet"); }, sounds::kPopupClose},
    {"picking up level 2's tweezers", [](Game& game) { startStep(game, "level2", 1); },
     [](Game& game) { pickUpTool(game, "tweezer"); }, sounds::kPickUp},
    {"picking up level 2's probe", [](Game& game) { startStep(game, "level2", 2); },
     [](Game& game) { pickUpTool(game, "ultrasonic"); }, sounds::kPickUp},
    {"picking up level 3's thermometer", [](Game& game) { startStep(game, "level3", 2); },
     [](Game& game) { pickUpTool(game, "weatherglass"); }, sounds::kPickUp},
    {"picking up level 3's tourniquet", [](Game& game) { startStep(game, "level3", 3); },
     [](Game& game) { pickUpTool(game, "tourniquet"); }, sounds::kPickUp},
    {"picking up level 3's tweezers with the cotton",
     [](Game& game) {
         // The order matters: the vial opens the cabinet, the potion is brewed in there, and only
         // then are the tweezers used, which leaves the dry cotton to be pressed.
         startStep(game, "level3", 1);
         tapTool(game, "vial");
         brewPotion(game, "level3");
         useTool(game, "tweezers");
     },
     [](Game& game) { game.press(game.waitFor("dryCotton").getWorldCenter()); }, sounds::kPickUp},
    {"tapping level 3's plasters", [](Game& game) { startStep(game, "level3", 4); },
     [](Game& game) { tapTool(game, "paste"); }, sounds::kPickUp},
    {"picking up level 1's spray head",
     [](Game& game) {
         startStep(game, "level1", 1);
         tapTool(game, "vial");
         brewPotion(game, "level1");
         waitForTool(game, "foghead");
     },
     [](Game& game) { pickUpTool(game, "foghead"); }, sounds::kPickUp},
};

// The other side of the rule: a tool with its own sound must not play the common pick-up sound on
// top of it.
TEST(PressesWithASoundOfTheirOwn, PlayOnlyThatSound)
{
    Game game;
    startStep(game, "level3", 5);
    tapTool(game, "drug");
    game.wait(0.5f);
    EXPECT_TRUE(game.heard(sounds::kPop));
    EXPECT_FALSE(game.heard(sounds::kPickUp));
}

// The rows' own names hold spaces and apostrophes, which googletest does not allow in a test name,
// so the place in the table is used. The first row is press1, and a row put in between renumbers
// those after it.
INSTANTIATE_TEST_SUITE_P(, Presses, testing::ValuesIn(kPresses),
                         [](const auto& info) { return "press" + std::to_string(info.index + 1); });

} // namespace
