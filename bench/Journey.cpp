// Replays the whole journey as the desktop program would play it, with sound and with pictures decoded in the
// background, and measures every frame. Only the game's step and its drawing are timed, never the moves that play it.

#include "moves/Journey.h"

#include "Allocations.h"
#include "LevelFramework/GuideLayer.h"
#include "Report.h"
#include "engine/core/BackgroundLoader.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

#include <chrono>
#include <filesystem>
#include <thread>

using namespace engine;

namespace {

using Time = std::chrono::steady_clock::time_point;
constexpr auto now = std::chrono::steady_clock::now;

constexpr auto kFrameTime = std::chrono::microseconds(1'000'000 / kStepsPerSecond);
constexpr float kSettlingSeconds = 3;
constexpr int kLaunches = 5;
/// The later journeys are only there to show leaks, and draw one frame in so many.
constexpr int kLaterFrameInterval = 20;

double secondsSince(Time start)
{
    return std::chrono::duration<double>(now() - start).count();
}

/// The median time that the real program takes to start on a new data folder, show one frame and end.
double measureLaunch()
{
    std::array<double, kLaunches> times;
    for (double& time : times) {
        const TemporaryFolder data;
        setenv("CORAL_PROGRAM", (Harness::programFolder() + "coral-clinic").c_str(), true);
        setenv("CORAL_DATA", data.path().c_str(), true);
        const Time start = now();
        if (std::system(R"("$CORAL_PROGRAM" --size 640x960 --frames 1 --data-dir "$CORAL_DATA")") != 0)
            throw std::runtime_error("the game does not start");
        time = secondsSince(start);
    }
    std::ranges::sort(times);
    return times[kLaunches / 2];
}

std::size_t measureResources()
{
    std::size_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Harness::programFolder() + "Resources"))
        bytes += entry.is_regular_file() ? entry.file_size() : 0;
    return bytes;
}

/// The objects on the heap and the pixels of the textures. The size of the whole heap says little: a software driver
/// keeps tens of megabytes of deleted textures, now more and now fewer. The game first comes to rest, so that what is
/// only waiting to be freed does not count.
std::size_t measureMemory(Game& game, const FrameMeter& meter)
{
    game.frame = [&] {
        TextureCache::get().freeUnused();
        meter.playFrame();
    };
    game.wait(kSettlingSeconds);
    return allocatedBytes() + Texture::getResidentBytes();
}

Screen& screenNamed(std::vector<Screen>& screens, const std::string& name)
{
    const auto found = std::ranges::find(screens, name, &Screen::name);
    return found != screens.end() ? *found : screens.emplace_back(name);
}

void measureLeg(Game& game, const FrameMeter& meter, const Leg& leg, Screen& screen)
{
    const bool isLevel = leg.screen.starts_with("level");
    const Weak<Scene> map(&game.scene());
    Time frameStart = now();
    Time lastFrameOnMap = frameStart;
    game.frame = [&] {
        // Frames follow each other without a pause, except that a load gets as long for each as it would in play.
        if (BackgroundLoader::get().isBusy())
            std::this_thread::sleep_until(frameStart + kFrameTime);
        frameStart = now();

        const bool loading = isLevel && !screen.loadingSeconds;
        if (loading && &game.scene() == map.get())
            lastFrameOnMap = frameStart;
        screen.frames.push_back(meter.playFrame());
        if (loading && game.shown<GuideLayer>())
            screen.loadingSeconds = secondsSince(lastFrameOnMap);
    };
    leg.play(game);
}

/// The first frame of the launch opens the window and is counted in the launch's time.
void dropLaunchFrame(std::vector<Screen>& screens)
{
    std::vector<FrameCost>& frames = screenNamed(screens, "launch").frames;
    if (!frames.empty())
        frames.erase(frames.begin());
}

void replayLightly(Game& game, const FrameMeter& meter)
{
    BackgroundLoader::get().setWaitsForWork(true);
    game.frame = [&] {
        if (Clock::get().step() % kLaterFrameInterval == 0)
            meter.playFrame();
        else
            Director::get().step();
    };
    for (const Leg& leg : journey())
        leg.play(game);
}

bool run()
{
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    double load = 0;
    getloadavg(&load, 1);
    Totals totals{.launchSeconds = measureLaunch(), .resourceBytes = measureResources()};

    const FrameMeter meter;
    const char* noRasteriser = std::getenv("GALLIUM_NOOP");
    const bool rasterised = !noRasteriser || std::string_view(noRasteriser) == "0";
    std::printf("The journey at 640x960 on %s%s, with %u cores and a load of %.1f at the start; a reading of the "
                "thread's clock takes %.2f us, left out of the game's own work\n\n",
                FrameMeter::rasteriser(), rasterised ? "" : " with its rasteriser off",
                std::thread::hardware_concurrency(), load, meter.getReadingMilliseconds() * 1e3);
    Game game;
    Audio::get().setObserver(nullptr);
    Audio::get().openDevice();
    BackgroundLoader::get().setWaitsForWork(false);
    TextureCache::get().setDecodesOnDemand(false);

    std::vector<Screen> screens;
    for (const Leg& leg : journey())
        measureLeg(game, meter, leg, screenNamed(screens, leg.screen));
    dropLaunchFrame(screens);
    totals.memoryAfterFirstJourney = measureMemory(game, meter);
    totals.undrawnBytes = Texture::getUndrawnBytes();
    replayLightly(game, meter);
    replayLightly(game, meter);
    totals.memoryAfterThirdJourney = measureMemory(game, meter);

    if (const auto errors = game.takeErrors(); !errors.empty())
        throw std::runtime_error(errors.front());
    return printReport(screens, totals, rasterised);
}

} // namespace

int main()
{
    try {
        return run() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "The journey failed: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
