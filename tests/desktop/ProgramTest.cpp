#include "SavedGame.h"
#include "engine/core/Files.h"
#include "engine/render/Screenshot.h"
#include "support/Game.h"
#include "support/Pictures.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <sys/stat.h>

using namespace engine;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
namespace fs = std::filesystem;

namespace {

/// Runs the real program in a folder of its own, which is also the user's home, on a machine without a display.
class Program : public testing::Test {
protected:
    /// `prefix` holds variables of the environment, or a program that runs ours. True when it ends well.
    bool run(const std::string& arguments, const std::string& prefix = "")
    {
        const std::string command = "cd '" + home.path() + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME " +
                                    "-u SDL_VIDEODRIVER HOME=\"$PWD\" " + prefix + " '" + program + "' " + arguments +
                                    " >out 2>log";
        const int status = std::system(command.c_str());
        log = *files::read(home.path() + "log");
        return status == 0;
    }

    struct Seen {
        std::string geometry;
        std::optional<Image> window;
    };
    /// Opens the program in a real window on a virtual desktop of 1600x1300, and runs `then` in the shell on the
    /// window `$win`, as the user or the desktop would. Gives the window's size and pixels once it shows no black, or
    /// as it is after 15 s: a loaded machine may take seconds to draw its first frame.
    Seen openWindow(const std::string& arguments, const std::string& then = "")
    {
        const std::string script = "'" + program + "' " + arguments + " >out 2>log &\n" +
                                   "game=$!\n"
                                   "win=$(timeout 20 xdotool search --sync --name 'Coral Clinic' | head -n 1)\n"
                                   "sleep 1\n" +
                                   then +
                                   "\n"
                                   "for try in $(seq 30); do\n"
                                   "  import -window $win window.png\n"
                                   "  black=$(convert window.png -fill white +opaque black -negate "
                                   "-format '%[fx:round(mean*w*h)]' info:)\n"
                                   "  [ \"$black\" = 0 ] && break\n"
                                   "  sleep 0.5\n"
                                   "done\n"
                                   "xdotool getwindowgeometry --shell $win | grep -E 'WIDTH|HEIGHT' >geometry\n"
                                   "kill $game\n"
                                   "wait $game\n"
                                   "true\n";
        std::ofstream(home.path() + "window.sh") << script;
        const std::string command =
            "cd '" + home.path() + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
            "HOME=\"$PWD\" ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1600x1300x24' " + "sh window.sh";
        EXPECT_EQ(std::system(command.c_str()), 0);
        log = *files::read(home.path() + "log");
        return {*files::read(home.path() + "geometry"), Image::load(home.path() + "window.png")};
    }

    void expectOneError(const std::string& reason)
    {
        EXPECT_THAT(log, StartsWith("error: "));
        EXPECT_THAT(log, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
    }

    /// Compares "shot.png" with the loading screen when all its dots are out, pixel for pixel of the window.
    void expectFinishedLoadingScreen(Size window)
    {
        Game game({.window = window});
        game.start();
        game.step(70);
        const auto shot = Image::load(home.path() + "shot.png");
        const Image expected = takeScreenshot();
        ASSERT_TRUE(shot && shot->getSize() == expected.getSize());
        EXPECT_TRUE(std::ranges::equal(shot->pixels(), expected.pixels()));
        EXPECT_EQ(game.allShown("point.png").size(), 3);
        EXPECT_EQ(std::ranges::count(shot->pixels(), kBlack), 0) << "the pictures do not fill the window";
    }

    TemporaryFolder home;
    std::string program = Harness::programFolder() + "coral-clinic";
    std::string log;
};

TEST_F(Program, ShowsTheLoadingScreenHeadlessAtEveryShapeFromAnyFolder)
{
    for (const Size shape : kWindowShapes) {
        ASSERT_TRUE(run("--headless --frames 70 --screenshot shot.png --size " + testing::PrintToString(shape))) << log;
        EXPECT_EQ(log, "");
        expectFinishedLoadingScreen(shape);
    }
}

TEST_F(Program, RunsInARealWindowWithOrWithoutASoundDevice)
{
    // The desktop's libraries leak a little when they are unloaded; the headless runs look for our own leaks.
    ASSERT_TRUE(run("--frames 70 --screenshot shot.png", "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a")) << log;
    EXPECT_THAT(log + *files::read(home.path() + "out"), Not(HasSubstr("error")));
    expectFinishedLoadingScreen(kWindowShapes[0]);

    // The tallest shape is higher than the virtual desktop, so its window is shrunk to fit, and the picture is not.
    for (const Size shape : kWindowShapes) {
        ASSERT_TRUE(run("--frames 70 --screenshot shot.png --size " + testing::PrintToString(shape),
                        "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a"))
            << log;
        EXPECT_THAT(log, Not(HasSubstr("error")));
        expectFinishedLoadingScreen(shape);
    }
}

// A window of another shape than the game's shows the game at the nearest shape it has, with a backdrop round it.
TEST_F(Program, ShowsTheGameWholeInAWindowOfAnyShape)
{
    const struct {
        Size window;
        Size picture;
    } cases[] = {{{1280, 720}, {540, 720}}, {{300, 960}, {300, 667}}};
    for (const auto& [window, picture] : cases) {
        ASSERT_TRUE(run("--headless --frames 70 --screenshot shot.png --size " + testing::PrintToString(window)))
            << log;
        expectFinishedLoadingScreen(picture);
    }

    const Seen wide = openWindow("--size 1280x720");
    EXPECT_THAT(log, Not(HasSubstr("error")));
    EXPECT_EQ(wide.geometry, "WIDTH=1280\nHEIGHT=720\n");
    ASSERT_TRUE(wide.window);
    EXPECT_EQ(std::ranges::count(wide.window->pixels(), kBlack), 0) << "black bars beside the picture";
}

// A tall window that the user makes wide and low stays as the user made it, and does not grow off the desktop.
TEST_F(Program, KeepsTheSizeThatTheUserGivesItsWindow)
{
    const Seen resized = openWindow("--size 540x1200", "xdotool windowsize $win 1200 600\nsleep 1");
    EXPECT_EQ(resized.geometry, "WIDTH=1200\nHEIGHT=600\n");
    ASSERT_TRUE(resized.window);
    EXPECT_EQ(std::ranges::count(resized.window->pixels(), kBlack), 0) << "black bars beside the picture";
}

TEST_F(Program, KeepsItsDataWhereTheUserWantsIt)
{
    const std::string brief = "--headless --frames 1 --seed 3 --start loading";
    EXPECT_TRUE(run(brief + " --data-dir chosen"));
    EXPECT_TRUE(run(brief, "XDG_DATA_HOME=\"$PWD/xdg\""));
    EXPECT_FALSE(std::filesystem::exists(home.path() + ".local"));
    EXPECT_TRUE(run(brief));
    for (const char* folder : {"chosen", "xdg/coral-clinic", ".local/share/coral-clinic"})
        EXPECT_TRUE(std::filesystem::is_directory(home.path() + folder)) << folder;
}

TEST_F(Program, WritesItsScreenshotAsAnyProgramWritesTheFileItIsGiven)
{
    // Through a link, into the file that it names; and beside a file of the user's that bears a temporary's name.
    fs::create_symlink("target.png", home.path() + "link.png");
    home.write("shot.png.tmp", "the user's own");
    ASSERT_TRUE(run("--headless --frames 1 --screenshot link.png")) << log;
    ASSERT_TRUE(run("--headless --frames 1 --screenshot shot.png")) << log;
    EXPECT_TRUE(fs::is_symlink(home.path() + "link.png"));
    EXPECT_TRUE(Image::measure(home.path() + "target.png"));
    EXPECT_TRUE(Image::measure(home.path() + "shot.png"));
    EXPECT_EQ(files::read(home.path() + "shot.png.tmp"), "the user's own");

    ASSERT_EQ(mkfifo((home.path() + "pipe.png").c_str(), 0600), 0);
    EXPECT_FALSE(run("--headless --frames 1 --screenshot pipe.png"));
    expectOneError("pipe.png: is not written, as it is not a regular file");
    EXPECT_EQ(fs::status(home.path() + "pipe.png").type(), fs::file_type::fifo);
}

TEST_F(Program, ASecondCopyOnTheSameDataFolderSavesNothingAndSaysSo)
{
    const std::string data = home.path() + "data";
    const std::string second = "--headless --frames 30 --start home --data-dir data";
    {
        const Harness first({.dataFolder = data});
        SavedGame::recordFinishedLevel(4);
        const auto saved = files::read(data + "/settings.json");
        // Its home screen would write the first run's gems.
        EXPECT_TRUE(run(second)) << log;
        EXPECT_THAT(log, HasSubstr("error: " + data + "/: another copy of the game is playing on this data folder"));
        EXPECT_THAT(log, HasSubstr("saves nothing\n"));
        EXPECT_EQ(files::read(data + "/settings.json"), saved);
        SavedGame::recordFinishedLevel(5);
    }
    EXPECT_TRUE(run(second));
    EXPECT_THAT(log, Not(HasSubstr("error")));
    const Harness last({.dataFolder = data});
    EXPECT_EQ(SavedGame::progress(), 5);
    EXPECT_EQ(SavedGame::gemBalance(), 20000);
}

TEST_F(Program, ExplainsItsOptionsAndRefusesBadOnes)
{
    EXPECT_TRUE(run("--help"));
    EXPECT_THAT(*files::read(home.path() + "out"), HasSubstr("--screenshot"));

    for (const std::string option : {"--colour", "--size 640", "--size 640x960x2", "--size 0x0", "--size 100x960",
                                     "--start nowhere", "--frames -1", "--seed many"}) {
        EXPECT_FALSE(run("--headless " + option)) << option;
        expectOneError(option.substr(0, option.find(' ')));
    }
}

TEST_F(Program, SaysInOneLineWhatItLacks)
{
    EXPECT_FALSE(run("--frames 1"));
    expectOneError("no display");
    EXPECT_FALSE(run("--frames 1", "SDL_VIDEODRIVER=dummy"));
    expectOneError("OpenGL");
    EXPECT_FALSE(run("--headless --frames 1 --screenshot nowhere/shot.png"));
    expectOneError("nowhere/shot.png");

    std::filesystem::copy_file(program, home.path() + "alone");
    program = home.path() + "alone";
    EXPECT_FALSE(run("--headless --frames 1"));
    expectOneError("resources are missing");
    // Each picture of the first screen is needed, in the order in which it is loaded; a window of another shape than
    // the pictures' needs the backdrop too.
    std::filesystem::create_directory(home.path() + "Resources");
    for (const char* picture : {"ui_loading.jpg", "loading_backdrop.jpg", "loading.png", "point.png"}) {
        EXPECT_FALSE(run("--headless --frames 1 --size 720x960")) << picture;
        expectOneError(picture);
        std::filesystem::copy_file(Harness::programFolder() + "Resources/" + picture,
                                   home.path() + "Resources/" + picture);
    }
    EXPECT_TRUE(run("--headless --frames 1 --size 720x960")) << log;
    EXPECT_EQ(log, "");
}

} // namespace
