// record-journey FOLDER: plays the whole journey as a child who lets every guide and tip play out, mixes its sound
// through the real mixer on the game's own clock, faster than it would play, and writes it into FOLDER.

#include "moves/Journey.h"
#include "recording/Recorder.h"

#include "engine/scene/Director.h"

#include <cstdio>
#include <filesystem>

using namespace engine;

namespace {

void record(const std::string& folder)
{
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    std::filesystem::create_directories(folder);
    Game game({.letsGuidesPlayOut = true});
    if (!Audio::get().openDevice(Audio::Mixing::byCaller))
        throw std::runtime_error("there is no sound device to mix for");
    Recorder recorder(folder, game);
    game.frame = [&] {
        Director::get().step();
        recorder.mixStep();
    };
    for (const Leg& leg : journey())
        leg.play(game);
    if (const auto errors = game.takeErrors(); !errors.empty())
        throw std::runtime_error(errors.front());
}

} // namespace

int main(int argc, char** argv)
{
    try {
        record(argc > 1 ? argv[1] : "mix");
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "The journey could not be recorded: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
