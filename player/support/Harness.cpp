/*
 * Feeds finger, key and shake input to the engine and steps it frame by frame. Waits and moves all
 * go through the same step function, where the frame hook can take over. Nodes are found by
 * walking the visible tree of the running scene. Log lines are gathered under a mutex, errors
 * apart from notes, and the errors still held at destruction fail the test.
 */
#include "support/Harness.h"

#include "engine/core/BackgroundLoader.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/PictureBands.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"
#include "engine/scene/View.h"

#include <cxxabi.h>
#include <filesystem>
#include <memory>
#include <ranges>

using namespace engine;

namespace {

constexpr std::time_t kLaunchTime = 1'750'000'000;
constexpr int kFinger = 0;
constexpr float kJolt = 3;

int framesIn(float seconds)
{
    // Rounds to the nearest frame, so a very short time can come to no frame at all.
    return static_cast<int>(std::lround(seconds * kStepsPerSecond));
}

void collectVisible(Node& node, std::string_view name, std::vector<Node*>& found)
{
    // A hidden node hides its whole subtree, even children that are themselves marked visible.
    if (!node.isVisible())
        return;
    // Children go before their parent and the last child first, which yields the frontmost first:
    // a parent with children A and B gives B, A, parent.
    for (Node* child : node.getChildren() | std::views::reverse)
        collectVisible(*child, name, found);
    if (name.empty() || node.getName() == name)
        found.push_back(&node);
}

} // namespace

Harness::Harness(const Options& options) : letsGuidesPlayOut_(options.letsGuidesPlayOut)
{
    // The sink is in place before the runtime is built, so errors logged during that are caught as
    // well.
    setLogSink([this](LogLevel level, const std::string& line) {
        const std::lock_guard lock(logMutex_);
        if (level == LogLevel::Error)
            errors_.push_back(line);
        else
            notes_.push_back(line);
    });
    const std::string data = options.dataFolder.empty() ? temporary_.path() + "data" : options.dataFolder;
    runtime_.emplace(Runtime::Options{programFolder() + "Resources", data, options.window});
    // A fixed time and a given seed let a run repeat itself.
    Clock::get().setNow(kLaunchTime);
    Random::get().seed(options.seed);
    BackgroundLoader::get().setWaitsForWork(true);
    TextureCache::get().setDecodesOnDemand(true);
    Audio::get().setObserver(this);
}

Harness::~Harness()
{
    // The runtime goes first, while the sink still listens, so errors logged during its teardown
    // count. The sink refers to this object and must be removed before the members die.
    runtime_.reset();
    setLogSink(nullptr);
    for (const std::string& error : errors_)
        ADD_FAILURE() << "logged error: " << error;
}

Scene& Harness::scene()
{
    if (!Director::get().getRunningScene())
        Director::get().run(Scene::create());
    return *Director::get().getRunningScene();
}

std::string Harness::fixture(const std::string& name, const std::string& bytes) const
{
    return temporary_.write("fixtures/" + name, bytes);
}

void Harness::loseResource(const std::string& name) const
{
    namespace fs = std::filesystem;
    // The resources are mirrored as a tree of symbolic links, and only links are removed, so the
    // real files stay whole for other tests.
    const std::string links = temporary_.path() + "resources/";
    const fs::path resources = files::resolve("");
    fs::create_directory(links);
    // The iterator reports a folder before its contents, so the parent of each link already
    // exists.
    for (const auto& entry : fs::recursive_directory_iterator(resources)) {
        const fs::path link = links / entry.path().lexically_relative(resources);
        if (entry.is_directory())
            fs::create_directory(link);
        else
            fs::create_symlink(entry, link);
    }
    // A large picture is lost with all its bands.
    std::vector<std::string> lost = bands::filesOf(links + name);
    if (lost.empty())
        lost.push_back(links + name);
    for (const std::string& file : lost) {
        // Nothing to remove means the name is wrong, and the test would otherwise pass without
        // having lost anything.
        if (!fs::remove(file))
            throw std::runtime_error("there is no resource " + name);
    }
    files::setFolders(links, std::string(files::writableFolder()));
}

void Harness::step(int frames)
{
    for (int i = 0; i < frames; ++i)
        frame ? frame() : Director::get().step();
}

void Harness::wait(float seconds)
{
    step(framesIn(seconds));
}

void Harness::waitUntil(const std::string& what, const std::function<bool()>& condition, float timeLimit)
{
    // The condition is checked before the first step, so one that already holds costs no frame. A
    // limit of 2 frames allows two steps and three checks.
    for (int framesLeft = framesIn(timeLimit); !condition(); --framesLeft) {
        if (framesLeft == 0) {
            // Marked before the throw, so that the stage hook and the saved pictures show where
            // the play got stuck.
            stage("stuck");
            throw std::runtime_error("waited in vain for " + what);
        }
        step();
    }
}

void Harness::press(Vec2 point)
{
    // Only the press is checked; later moves may leave the window.
    if (!View::get().getBounds().contains(point))
        throw std::runtime_error("no finger can press outside the window, at " + testing::PrintToString(point));
    // The point is remembered, since sliding, rubbing and releasing start from it.
    Input::get().fingerDown(kFinger, finger_ = point);
    step();
}

void Harness::moveFinger(Vec2 point)
{
    Input::get().fingerMoved(kFinger, finger_ = point);
    step();
}

void Harness::slideFinger(Vec2 point, int frames)
{
    const Vec2 from = finger_;
    // Counting from 1 avoids reporting the starting point again, and the last report lands exactly
    // on the target: with 4 frames, at 1/4, 2/4, 3/4 and 4/4 of the way.
    for (int i = 1; i <= frames; ++i)
        moveFinger(lerp(from, point, static_cast<float>(i) / static_cast<float>(frames)));
}

void Harness::release()
{
    Input::get().fingerUp(kFinger, finger_);
    step();
}

void Harness::tap(Vec2 point)
{
    press(point);
    release();
}

void Harness::drag(Vec2 from, Vec2 to, int frames)
{
    press(from);
    slideFinger(to, frames);
    release();
}

void Harness::rubUntil(const std::string& what, const std::function<bool()>& condition, float reach)
{
    const Vec2 middle = finger_;
    // The condition also moves the finger: each failed check reports the other side, and waitUntil
    // then steps the frame. Calling moveFinger here would step twice. With a reach of 6 the
    // offsets run -6, 6, -6.
    waitUntil(what, [&] {
        if (condition())
            return true;
        reach = -reach;
        Input::get().fingerMoved(kFinger, finger_ = middle + Vec2{reach, 0});
        return false;
    });
}

void Harness::shake()
{
    // Flipped before use, so the first jolt is (-3, -3, 0) and the second (3, 3, 0).
    shakeDirection_ = -shakeDirection_;
    Input::get().accelerate({kJolt * shakeDirection_, kJolt * shakeDirection_, 0});
    step();
}

void Harness::pressBackKey()
{
    // Down and up get a frame each.
    for (const bool pressed : {true, false}) {
        Input::get().backKey(pressed);
        step();
    }
}

Image Harness::screenshot()
{
    // One pixel a point, whatever the window's pixels are, so that a world point is a pixel of the picture.
    RenderTexture* canvas = RenderTexture::create(View::get().getSize(), 1);
    // An empty image stands for a canvas that could not be made or drawn.
    return canvas && canvas->drawScene() ? canvas->read() : Image();
}

void Harness::stage(const std::string& name)
{
    // The hook hears the stage whether or not pictures are saved.
    if (onStage)
        onStage(name);
    if (!std::getenv("CORAL_SHOTS"))
        return;
    const std::string folder = programFolder() + "../shots/";
    std::filesystem::create_directories(folder);
    takeScreenshot().save(folder + name + '-' + testing::PrintToString(View::get().getFrameSize()) + ".png");
}

std::vector<std::string> Harness::takeErrors()
{
    const std::lock_guard lock(logMutex_);
    // Leaves an empty list behind, so the destructor has nothing to report for these.
    return std::exchange(errors_, {});
}

int Harness::timesLogged(std::string_view text)
{
    const std::lock_guard lock(logMutex_);
    // Counts lines, not occurrences: a line that holds the text twice counts once.
    return static_cast<int>(
        std::ranges::count_if(notes_, [text](const std::string& line) { return line.find(text) != line.npos; }));
}

std::string Harness::programFolder()
{
    // Follows the link to the running program. The trailing slash remains, so callers can append a
    // name directly.
    return std::filesystem::read_symlink("/proc/self/exe").remove_filename();
}

bool Harness::isFading()
{
    return Director::get().isFading();
}

std::string Harness::describe(const std::type_info& type, const std::string& name)
{
    if (!name.empty())
        return '"' + name + '"';
    // The type's name as it is written in the code, not as the compiler encodes it.
    int status = 0;
    // The demangled name is allocated with malloc, hence free as the deleter. It is null on
    // failure, and then the encoded name is used.
    const std::unique_ptr<char, decltype(&std::free)> written(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return std::string("a ") + (written ? written.get() : type.name());
}

std::vector<Node*> Harness::visibleNodes(std::string_view name)
{
    std::vector<Node*> found;
    collectVisible(scene(), name, found);
    return found;
}
