/*
 * Turns the command line into an Options value or an exit code. CLI11 writes most values straight
 * into the fields, while the size goes through a parser of its own. That parser reports a bad size
 * by throwing, and the throw is caught where the command line is parsed.
 */
#include "Options.h"

#include "App/StartScreens.h"
#include "UserFolders.h"
#include "engine/core/Log.h"

#include <CLI/CLI.hpp>
#include <charconv>

using namespace engine;

namespace {

constexpr int kBadUsage = 2;
constexpr int kShortestSide = 120;
constexpr int kLongestSide = 8192;

Size parseSize(const std::string& text)
{
    const char* const end = text.data() + text.size();
    int width = 0;
    int height = 0;
    const char* const cross = std::from_chars(text.data(), end, width).ptr;
    // The text ends in a null, so reading `*cross` is valid even when the digits run to the end. A
    // number too big for an int leaves its side at 0, which the range check refuses, and
    // "800x600px" fails because the second number stops short of the end.
    if (*cross != 'x' || std::from_chars(cross + 1, end, height).ptr != end || width < kShortestSide ||
        height < kShortestSide || width > kLongestSide || height > kLongestSide) {
        throw CLI::ValidationError("--size", text + " is not WIDTHxHEIGHT with sides of " +
                                                 std::to_string(kShortestSide) + " to " + std::to_string(kLongestSide));
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

} // namespace

std::variant<Options, int> parseOptions(int argc, char** argv)
{
    // The default may be empty, which matters only if --data-dir doesn't replace it.
    Options options{.dataFolder = usersDataFolder()};
    CLI::App parser("Coral Clinic: be the mermaid princess's doctor.", "coral-clinic");
    parser.footer("The mouse is your finger. Escape is the back key, which on the home screen asks whether to quit. To "
                  "shake, hold Space or shake the mouse.");
    const auto takeSize = [&](const std::string& text) { options.size = parseSize(text); };
    parser
        .add_option_function<std::string>(
            "--size", takeSize, "The window in pixels; the game is shown at the nearest shape from 3:4 to 9:20")
        ->option_text("WxH");
    parser.add_option("--data-dir", options.dataFolder, "Where progress and photos are kept")->option_text("DIR");
    parser.add_option("--seed", options.seed, "Makes the game's random choices repeatable")->option_text("N");
    // The check runs only on a name that was given, so without the option the field stays empty.
    parser
        .add_option("--start", options.startScreen, "The first screen: " + CLI::detail::join(startScreenNames(), ", "))
        ->check(CLI::IsMember(startScreenNames()))
        ->option_text("SCREEN");
    parser.add_flag("--headless", options.headless, "No display and no sound; frames run as fast as they can");
    parser.add_option("--frames", options.frames, "Quits after that many frames")
        ->check(CLI::Range(0, std::numeric_limits<int>::max()))
        ->option_text("N");
    parser.add_option("--screenshot", options.screenshot, "Saves the last frame")->option_text("FILE.png");

    try {
        parser.parse(argc, argv);
        // Checked after parsing, so that --data-dir can make up for a missing home and --help
        // works without one.
        if (options.dataFolder.empty())
            throw CLI::ValidationError("--data-dir", "needs a folder, for there is no home folder to save in");
    } catch (const CLI::Success& help) {
        // Success is itself a ParseError, so this handler has to come before the other, or asking
        // for help would be logged as a failure.
        return parser.exit(help);
    } catch (const CLI::ParseError& failure) {
        logError("%s (try --help)", failure.what());
        return kBadUsage;
    }
    return options;
}
