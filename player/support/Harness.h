#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "support/Ear.h"
#include "support/Printers.h"
#include "support/TemporaryFolder.h"

#include <array>
#include <deque>
#include <mutex>
#include <optional>

/// The window shapes that every screen must fit: the design box, the widest, the tallest, and the 9:16 of most phones.
inline constexpr std::array<engine::Size, 4> kWindowShapes{{{640, 960}, {720, 960}, {640, 1422}, {600, 1066}}};

/// Runs the real engine on the baked resources, without a display: on a manual clock, with a seeded generator and a
/// temporary data folder. A logged error that the test does not take fails it. Whatever cannot be found or never
/// happens ends the test with an exception that says so. As an `Ear`, it knows what has been played.
class Harness : public Ear {
public:
    struct Options {
        engine::Size window = kWindowShapes[0];
        std::uint32_t seed = 1;
        /// A data folder that outlives this run; empty for a temporary one.
        std::string dataFolder;
        /// The player lets every guide and tip run to its end, as a child who cannot read does, instead of tapping
        /// it away.
        bool letsGuidesPlayOut = false;
    };

    Harness() : Harness(Options{}) {}
    explicit Harness(const Options& options);
    ~Harness() override;

    /// Puts a node into the running scene (an empty one is started if there is none) and returns it.
    template <class T>
    T* show(T* node)
    {
        scene().addChild(node);
        return node;
    }
    engine::Scene& scene();
    bool letsGuidesPlayOut() const { return letsGuidesPlayOut_; }

    /// Writes a small asset for one test and returns the name that loads it.
    std::string fixture(const std::string& name, const std::string& bytes) const;
    /// From now on that resource is missing, as in a damaged installation. Once a test.
    void loseResource(const std::string& name) const;

    // Time

    void step(int frames = 1);
    void wait(float seconds);
    /// Steps until the condition holds; `what` names it for the failure.
    void waitUntil(const std::string& what, const std::function<bool()>& condition, float timeLimit = 30);
    /// Waits for a `T` (of that name, if one is given) to be shown in a scene that has faded in.
    template <class T = engine::Node>
    T& waitFor(const std::string& name = {}, float timeLimit = 30)
    {
        waitUntil(
            describe(typeid(T), name), [&] { return !isFading() && shown<T>(name); }, timeLimit);
        return *shown<T>(name);
    }
    /// Waits until no `T` (of that name) is shown.
    template <class T = engine::Node>
    void waitForNo(const std::string& name = {}, float timeLimit = 30)
    {
        waitUntil(
            "the end of " + describe(typeid(T), name), [&] { return !shown<T>(name); }, timeLimit);
    }

    /// Takes the place of the plain step, for whoever measures or disturbs the game. It must step the director.
    std::function<void()> frame;

    // Hands. Each move takes at least one frame; points are in the world.

    void press(engine::Vec2 point);
    /// One move report.
    void moveFinger(engine::Vec2 point);
    /// Moves in a straight line, one report a frame.
    void slideFinger(engine::Vec2 point, int frames = 12);
    void release();
    engine::Vec2 finger() const { return finger_; }
    void tap(engine::Vec2 point);
    void tap(const engine::Node& node) { tap(node.getWorldCenter()); }
    /// Taps the middle of the frontmost node of that name, once one is shown.
    void tap(const std::string& name) { tap(waitFor(name)); }
    void drag(engine::Vec2 from, engine::Vec2 to, int frames = 12);
    /// Rubs the finger, which is down, from side to side where it is, until the condition holds.
    void rubUntil(const std::string& what, const std::function<bool()>& condition, float reach = 6);
    /// One hard jolt of the device, the other way each time.
    void shake();
    void pressBackKey();

    // Eyes

    /// Every `T` (of that name, if one is given) that is visible in the running scene, the frontmost first.
    template <class T = engine::Node>
    std::vector<T*> allShown(std::string_view name = {})
    {
        std::vector<T*> found;
        for (engine::Node* node : visibleNodes(name)) {
            if (T* match = dynamic_cast<T*>(node))
                found.push_back(match);
        }
        return found;
    }
    /// The frontmost of those, or null.
    template <class T = engine::Node>
    T* shown(std::string_view name = {})
    {
        const auto found = allShown<T>(name);
        return found.empty() ? nullptr : found.front();
    }

    /// What the player sees now, at one pixel a point.
    engine::Image screenshot();
    /// Marks a stage of play. With CORAL_SHOTS set in the environment, saves its picture, in the window's own pixels,
    /// as build/shots/NAME-WIDTHxHEIGHT.png.
    void stage(const std::string& name);
    /// Hears each stage as it is marked, for whoever looks at every stage of a journey.
    std::function<void(const std::string& stage)> onStage;

    // The log

    /// Hands over the errors logged so far, which then no longer fail the test.
    std::vector<std::string> takeErrors();
    /// How many lines that are not errors have held the text.
    int timesLogged(std::string_view text);

    /// The folder of the test program, which also holds the game's program and its resources.
    static std::string programFolder();

private:
    static bool isFading();
    static std::string describe(const std::type_info& type, const std::string& name);
    std::vector<engine::Node*> visibleNodes(std::string_view name);

    const bool letsGuidesPlayOut_;
    TemporaryFolder temporary_;
    std::mutex logMutex_;
    std::vector<std::string> errors_;
    // A deque, so that a long journey never pauses a frame to move all it has noted.
    std::deque<std::string> notes_;
    std::optional<engine::Runtime> runtime_;
    engine::Vec2 finger_;
    float shakeDirection_ = 1;
};

/// A test that runs once at each window shape: derive a fixture from it, and instantiate it with `everyShape()` and
/// `shapeName`.
using AtEveryShape = testing::TestWithParam<engine::Size>;
inline auto everyShape()
{
    return testing::ValuesIn(kWindowShapes);
}
inline std::string shapeName(const testing::TestParamInfo<engine::Size>& info)
{
    return testing::PrintToString(info.param);
}
