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
    std::function<void(Game&)> press;
    std::string sound;
};

void PrintTo(const Press& press, std::ostream* out)
{
    *out << press.name;
}

class Presses : public testing::TestWithParam<Press> {};

TEST_P(Presses, SoundWhenTheScreenHasNoSoundOfItsOwnForThem)
{
    Game game;
    GetParam().before(game);
    const int before = game.timesHeard(GetParam().sound);
    GetParam().press(game);
    game.wait(0.5f);
    EXPECT_GT(game.timesHeard(GetParam().sound), before);
}

const Press kPresses[] = {
    {"the store's get button",
     [](Game& game) { game.start("home"), game.show(ShopScene::create()), waitForStore(game); },
     [](Game& game) { game.tap("btn_get"); }, sounds::kButton},
    {"the chooser's back button", [](Game& game) { game.start("chooser"), waitForChooser(game); },
     [](Game& game) { game.tap("btn_back"); }, sounds::kButton},
    {"level 1's vial, which opens the cabinet", [](Game& game) { game.start("level1"), passGuide(game, "guide"); },
     [](Game& game) { tapTool(game, "vial"); }, sounds::kGlassClick},
    {"picking up level 1's spray head",
     [](Game& game) {
         game.start("level1"), passGuide(game, "guide"), tapTool(game, "vial"), brewPotion(game, "level1");
         waitForTool(game, "foghead");
     },
     [](Game& game) { pickUpTool(game, "foghead"); }, sounds::kPickUp},
};

INSTANTIATE_TEST_SUITE_P(, Presses, testing::ValuesIn(kPresses),
                         [](const auto& info) { return "press" + std::to_string(info.index + 1); });

} // namespace
