#include "AdapterScreen.h"
#include "App/GameApplication.h"
#include "App/StartScreens.h"
#include "Controls.h"
#include "Framing.h"
#include "Options.h"
#include "Pacer.h"
#include "Window.h"
#include "engine/audio/Audio.h"
#include "engine/core/BackgroundLoader.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Runtime.h"

#include <SDL_events.h>
#include <filesystem>

using namespace engine;

namespace {

/// Without a size from the user, the window may grow until it shows every pixel of the pictures.
constexpr float kLargestDefaultScale = 2;
/// Round the picture, in a window of another shape.
constexpr auto kBackdrop = "window_backdrop.jpg";

/// The resources lie beside the program, wherever it is started from.
std::optional<std::string> findResources()
{
    std::error_code ignored;
    const auto folder = std::filesystem::read_symlink("/proc/self/exe", ignored).replace_filename("Resources");
    if (std::filesystem::is_directory(folder, ignored))
        return folder;
    logError("%s: the game's resources are missing; the build bakes them", folder.c_str());
    return std::nullopt;
}

bool isOver(const Options& options)
{
    return Director::get().isQuitting() || (options.frames && Clock::get().step() >= *options.frames);
}

void runHeadless(const Options& options)
{
    while (!isOver(options))
        Director::get().step();
}

void runInWindow(const Options& options, Window& window, Application& application)
{
    const Ref<Texture> backdrop = TextureCache::get().load(kBackdrop);
    const auto now = std::chrono::steady_clock::now;
    Controls controls(application);
    Pacer pacer(now());
    while (!isOver(options)) {
        std::this_thread::sleep_until(pacer.getNextStep());
        if (controls.isInBackground())
            SDL_WaitEvent(nullptr);
        for (SDL_Event event; SDL_PollEvent(&event);)
            controls.handle(event, window.getPicture());

        for (int steps = pacer.takeSteps(now()); steps > 0 && !isOver(options); --steps) {
            controls.step();
            Director::get().step();
        }
        if (!controls.isInBackground())
            window.present(backdrop);
    }
}

/// Into the file that the user named, as any program writes one.
bool saveScreenshot(const std::string& file)
{
    const auto bytes = takeScreenshot().encode(file);
    return bytes && files::writeInPlace(file, *bytes);
}

bool play(const Options& options)
{
    const auto resources = findResources();
    if (!resources)
        return false;

    GameApplication application;
    const Size size = options.size.value_or(kDesignSize);
    const Size picture = pictureShapeFor(size);
    Window window; // Outlives the runtime, whose textures live in its context.
    if (options.headless
            ? !Context::ensure()
            : !window.open(size, picture, options.size ? 1 : kLargestDefaultScale, application.getSurfaceFormat()))
        return false;

    const Runtime runtime({*resources, options.dataFolder, picture});
    if (options.seed)
        Random::get().seed(*options.seed);
    if (options.headless)
        BackgroundLoader::get().setWaitsForWork(true); // Frames take no time here, so loads must not count in them.
    else
        Audio::get().openDevice();
    if (!application.onLaunch() || !(options.startScreen.empty() || startAtScreen(options.startScreen)))
        return false;

    options.headless ? runHeadless(options) : runInWindow(options, window, application);
    return options.screenshot.empty() || saveScreenshot(options.screenshot);
}

} // namespace

int main(int argc, char** argv)
{
    const auto parsed = parseOptions(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed))
        return *exitCode;
    return play(std::get<Options>(parsed)) ? EXIT_SUCCESS : EXIT_FAILURE;
}
