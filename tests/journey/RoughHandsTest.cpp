// CORAL_MONKEY_EVENTS sets how many events the screens get in all, and CORAL_MONKEY_SEED picks other ones.

#include "App/StartScreens.h"
#include "FrontEnd/HomeScene.h"
#include "SavedGame.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "libs/vrk_extends/KWJoystick.h"
#include "moves/ChooserMoves.h"
#include "moves/ClimbingMoves.h"
#include "moves/FlyingMoves.h"
#include "moves/HoppingMoves.h"
#include "moves/IntroMoves.h"
#include "moves/Level1Moves.h"
#include "moves/Level2Moves.h"
#include "moves/Level3Moves.h"
#include "moves/Level4Moves.h"
#include "moves/Level5Moves.h"
#include "moves/Level6Moves.h"
#include "moves/MapMoves.h"
#include "moves/MoleMoves.h"
#include "moves/Monkey.h"
#include "moves/RacingMoves.h"
#include "moves/SortingMoves.h"
#include "moves/TilesMoves.h"

#include <gmock/gmock.h>
#include <map>

using namespace engine;

namespace {

constexpr int kEventsByDefault = 30'000;
constexpr int kEventsARound = 400;
/// Drawing is slow, and finds little that the logic has not.
constexpr int kRoundsAPicture = 8;

/// How each screen is played properly. The monkey takes over somewhere on the way, or it would seldom get far.
const std::map<std::string, std::function<void(Harness&)>> kProperPlay{
    {"loading", waitForHome},
    {"home", tapPlay},
    {"story", watchStory},
    {"map", waitForMap},
    {"level1", playLevel1},
    {"level2", playLevel2},
    {"level3", playLevel3},
    {"level4", playLevel4},
    {"level5", playLevel5},
    {"level6", playLevel6},
    {"album", [](Harness& game) { game.waitFor("pic"); }},
    {"chooser", waitForChooser},
    {"flying", playFlyingGame},
    {"hopping", playHoppingGame},
    {"sorting", playSortingGame},
    {"mole", playMoleGame},
    {"racing", playRacingGame},
    {"climbing", playClimbingGame},
    {"tiles", playTilesGame},
};

int fromEnvironment(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    return text ? leadingInt(text) : fallback;
}

int framesToPlay(const std::string& screen)
{
    Game game;
    game.start(screen);
    kProperPlay.at(screen)(game);
    return static_cast<int>(Clock::get().step());
}

/// Whether the button is there and, tapped, leaves its screen.
bool leadsAway(Game& game, const std::string& button)
{
    const Weak<Scene> before = &game.scene();
    if (Director::get().isFading() || !game.shown(button))
        return false;
    game.tap(button);
    return &game.scene() != before.get();
}

void tapIfInView(Game& game, const std::string& name)
{
    const Node* node = game.shown(name);
    if (node && View::get().getBounds().contains(node->getWorldCenter()))
        game.tap(*node);
}

/// Tries every way out in turn, as a player who has had enough would, until the map or the chooser answers.
void findWayBack(Game& game)
{
    constexpr int kTries = 100;
    for (int tries = 0; tries < kTries; ++tries) {
        if (leadsAway(game, "btn_home") || (game.shown("choose_1") && leadsAway(game, "btn_back")))
            return;
        // The microscope lets nobody go who has not looked.
        if (game.shown<namespaceKW::KWJoystick>() && !game.shown("btn_back") && !Director::get().isFading()) {
            for (const char* cell : {"blood_1", "blood_2", "blood_3"})
                findCell(game, cell);
        }
        tapIfInView(game, game.shown<HomeScene>() ? "btn_no" : "btn_yes");
        for (const char* way : {"btn_close", "btn_ok", "closeCabinet", "btn_exit", "btn_pause", "btn_play"})
            tapIfInView(game, way);
        if (!game.shown("choose_1"))
            tapIfInView(game, "btn_back");
        tapIfInView(game, "btn_map");
        game.tap(Vec2{1, 1});
        game.wait(1);
    }
    game.stage("trapped");
    FAIL() << "the player is trapped";
}

using RoughHands = testing::TestWithParam<std::string>;
INSTANTIATE_TEST_SUITE_P(, RoughHands, testing::ValuesIn(startScreenNames()),
                         [](const auto& info) { return info.param; });

TEST_P(RoughHands, BreakNothingAndLeaveAWayBack)
{
    const std::string& screen = GetParam();
    const int frames = framesToPlay(screen);
    const int events = fromEnvironment("CORAL_MONKEY_EVENTS", kEventsByDefault) / std::ssize(kProperPlay);
    const int firstSeed = fromEnvironment("CORAL_MONKEY_SEED", 1);

    for (int round = 0; round * kEventsARound <= events && !HasFailure(); ++round) {
        const auto seed = static_cast<std::uint32_t>(firstSeed + round);
        SCOPED_TRACE("CORAL_MONKEY_SEED=" + std::to_string(seed));
        std::mt19937 dice(seed);
        // The proper moves are only known to win with the game's usual luck.
        Game game({.window = kWindowShapes[seed % kWindowShapes.size()]});
        const int progress = static_cast<int>(dice() % 7);
        SavedGame::recordFinishedLevel(progress);
        game.start(screen);
        game.playUpTo(static_cast<int>(dice() % frames), kProperPlay.at(screen));

        Monkey(game, seed).play(kEventsARound);
        if (round % kRoundsAPicture == 0)
            game.screenshot();
        findWayBack(game);

        EXPECT_GE(SavedGame::progress(), progress);
        // The privacy button has no Java host to turn to here, and says so.
        EXPECT_THAT(game.takeErrors(), testing::Each(testing::HasSubstr("showPrivacyPage() failed!")));
    }
}

} // namespace
