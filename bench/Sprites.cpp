// Moving, turning sprites, drawn in three ways: as the engine's nodes, by SDL's renderer, and from one hand-filled
// vertex buffer, the floor that the others are held to. The contenders take turns frame by frame, and each figure is
// the median over the rounds of a contender's frame against the floor's in the same round, so that a machine that
// slows down or speeds up between rounds moves both sides of each ratio alike.

#include "SpriteContenders.h"

#include "engine/core/Format.h"
#include "engine/render/Context.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace engine;

namespace {

/// A number of sprites, how many rounds they are timed for and how many frames each contender draws in a round, which
/// for the fewest sprites are enough to be timed well; and how much longer the nodes may take than the floor: on the
/// software rasteriser, which paints the same pixels for both, and without it, where only the processor's work is
/// left. Each limit lies above the spread of the figure from run to run, on an idle machine and on a busy one. Without
/// the rasteriser, at 10,000 and 100,000 sprites, each also lies below what undoing one of the nodes' gains costs: the
/// library's sine and cosine in place of our own turn took the nodes to 2.4 times the floor at 10,000 sprites and 3.7
/// to 4.0 at 100,000, and vertices copied instead of written in place to 4.0 at 100,000. At 1,000 sprites the frame's
/// own steps weigh most, and the figure moves most with the machine.
struct Load {
    int sprites;
    int rounds;
    int framesARound;
    double mostRasterised;
    double mostWithoutRasteriser;
};
constexpr Load kLoads[] = {{1'000, 400, 20, 1.12, 2.2}, {10'000, 400, 1, 1.1, 1.95}, {100'000, 60, 1, 1.12, 3.3}};

/// For each round: the floor's frame, and the others' frames against it.
struct Figures {
    std::vector<double> floorMilliseconds;
    std::vector<double> sdl;
    std::vector<double> nodes;
};

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The value that a quarter of them lie below or above.
std::pair<double, double> quartiles(std::vector<double> values)
{
    std::ranges::sort(values);
    return {values[values.size() / 4], values[values.size() * 3 / 4]};
}

Figures measure(const Load& load)
{
    const std::array<std::unique_ptr<Contender>, 3> contenders{drawByHand(load.sprites), drawBySdl(load.sprites),
                                                               drawAsNodes(load.sprites)};
    // Each goes first in turn, so that none always follows the one that leaves the caches coldest.
    std::array<int, 3> order{0, 1, 2};
    Figures figures;
    for (int round = 0; round < load.rounds; ++round) {
        std::array<double, 3> times{};
        for (const int contender : order)
            times[contender] = contenders[contender]->timeFrames(load.framesARound);
        std::ranges::rotate(order, order.begin() + 1);
        figures.floorMilliseconds.push_back(times[0] / load.framesARound);
        figures.sdl.push_back(times[1] / times[0]);
        figures.nodes.push_back(times[2] / times[0]);
    }
    return figures;
}

std::string thousands(int number)
{
    return number < 1000 ? std::to_string(number) : thousands(number / 1000) + engine::format(",%03d", number % 1000);
}

/// Prints a row for each number of sprites; false when the nodes take longer than their limit at any.
bool measureAll(bool rasterised)
{
    std::printf("%8s %7s %12s %26s %18s %9s\n", "sprites", "rounds", "hand-filled", "nodes : hand-filled",
                "nodes over it", "SDL : hand-");
    std::printf("%8s %7s %12s %8s %10s %7s %18s %9s\n", "", "", "median ms", "median", "middle half", "at most",
                "ns a sprite", "filled");
    bool within = true;
    for (const Load& load : kLoads) {
        const Figures figures = measure(load);
        const double floor = median(figures.floorMilliseconds);
        const double nodes = median(figures.nodes);
        const auto [low, high] = quartiles(figures.nodes);
        const double most = rasterised ? load.mostRasterised : load.mostWithoutRasteriser;
        within = within && nodes <= most;
        std::printf("%8s %7d %12.3f %7.3f%c %4.3f-%.3f %7.2f %18.1f %9.3f\n", thousands(load.sprites).c_str(),
                    load.rounds, floor, nodes, nodes <= most ? ' ' : '!', low, high, most,
                    (nodes - 1) * floor / load.sprites * 1e6, median(figures.sdl));
        std::fflush(stdout);
    }
    return within;
}

} // namespace

/// Fails when the nodes take more than their limit at any number of sprites.
int main()
{
    if (!Context::ensure())
        return EXIT_FAILURE;
    const char* noRasteriser = std::getenv("GALLIUM_NOOP");
    const bool rasterised = !noRasteriser || std::string_view(noRasteriser) == "0";
    std::printf("Sprites moving and turning at 640x960 on %s%s; each figure is the median over the rounds of a frame "
                "against the hand-filled buffer's in the same round\n\n",
                glGetString(GL_RENDERER), rasterised ? "" : " with its rasteriser off");
    const bool within = measureAll(rasterised);
    std::printf(within ? "\nThe nodes are within their limits.\n" : "\nThe nodes are over a limit, marked with !\n");
    return within ? EXIT_SUCCESS : EXIT_FAILURE;
}
