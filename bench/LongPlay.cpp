// Plays the chooser's games for thousands of rounds and the six levels again and again in one process, as a child
// may in a long afternoon, and measures the memory that the process holds against what it held after the first round.

#include "moves/ChooserMoves.h"
#include "moves/Journey.h"
#include "moves/MiniGameMoves.h"

#include "FrameMeter.h"
#include "engine/core/BackgroundLoader.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <unistd.h>

using namespace engine;

namespace {

constexpr int kRounds = 5000;
/// The journey plays each level once before the rounds, and these passes again between them.
constexpr int kLevelPasses = 4;
constexpr double kLimit = 1.25;
/// Rounds draw one frame in so many, as the pictures must reach the driver but the drawing is not measured.
constexpr int kFrameInterval = 60;
constexpr float kSettlingSeconds = 3;
constexpr int kMiniGames = 4;
constexpr int kLevels = 6;

double residentMebibytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// What is only waiting to be freed goes first.
double settledMebibytes(Game& game)
{
    game.wait(kSettlingSeconds);
    return residentMebibytes();
}

/// Into a game from the chooser, through its tips and countdown, and back by the pause popup.
void playRound(Game& game, int round)
{
    chooseMiniGame(game, round % kMiniGames);
    passTips(game, "round");
    pauseMiniGame(game);
    exitMiniGame(game);
}

/// The journey's legs from the map before the first level to the chooser, without the album.
struct Stretches {
    explicit Stretches(const std::vector<Leg>& legs)
    {
        const auto named = [&](const std::string& screen, std::size_t from = 0) {
            return std::find_if(legs.begin() + static_cast<std::ptrdiff_t>(from), legs.end(),
                                [&](const Leg& leg) { return leg.screen == screen; }) -
                   legs.begin();
        };
        const auto firstLevel = static_cast<std::size_t>(named("level 1")) - 1;
        const auto lastLevel = static_cast<std::size_t>(named("level 6"));
        opening.assign(legs.begin(), legs.begin() + named("chooser") + 1);
        levels.assign(legs.begin() + static_cast<std::ptrdiff_t>(firstLevel),
                      legs.begin() + static_cast<std::ptrdiff_t>(lastLevel) + 2);
        levels.push_back(legs[static_cast<std::size_t>(named("chooser", lastLevel))]);
    }

    std::vector<Leg> opening;
    std::vector<Leg> levels;
};

void play(Game& game, const std::vector<Leg>& legs)
{
    for (const Leg& leg : legs)
        leg.play(game);
}

/// With sound, and with pictures decoded in the background and uploaded, as the desktop program plays.
void playAsTheProgramDoes(Game& game, const FrameMeter& meter)
{
    Audio::get().setObserver(nullptr);
    Audio::get().openDevice();
    BackgroundLoader::get().setWaitsForWork(true);
    TextureCache::get().setDecodesOnDemand(false);
    game.frame = [&] {
        if (Clock::get().step() % kFrameInterval == 0)
            meter.playFrame();
        else
            Director::get().step();
    };
}

/// The rounds after the first, with the levels played again at even stretches among them.
void playTheRest(Game& game, int rounds, const Stretches& stretches)
{
    for (int round = 1; round < rounds; ++round) {
        playRound(game, round);
        if (round % (rounds / (kLevelPasses + 1)) == 0) {
            leaveChooser(game);
            play(game, stretches.levels);
        }
    }
}

bool run(int rounds)
{
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    const auto start = std::chrono::steady_clock::now();
    const FrameMeter meter;
    Game game;
    playAsTheProgramDoes(game, meter);

    const Stretches stretches(journey());
    play(game, stretches.opening);
    playRound(game, 0);
    const double first = settledMebibytes(game);
    playTheRest(game, rounds, stretches);
    const double last = settledMebibytes(game);
    if (const auto errors = game.takeErrors(); !errors.empty())
        throw std::runtime_error(errors.front());

    const double times = last / first;
    std::printf("A long play: %d mini-game rounds and %d level plays in %.0f s\n", rounds, kLevels * (kLevelPasses + 1),
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    std::printf("%8.1f MiB resident after the first round\n%8.1f MiB resident at the end: %.2f%c times, at most %g\n",
                first, last, times, times > kLimit ? '!' : ' ', kLimit);
    return times <= kLimit;
}

} // namespace

/// A number of rounds other than the usual may be given, for a quicker look.
int main(int argc, char** argv)
{
    try {
        return run(argc > 1 ? std::max(kLevelPasses + 1, std::atoi(argv[1])) : kRounds) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "The long play failed: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
