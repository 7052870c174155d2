/*
 * Plays a crab of two bones, described in JSON, frame by frame and checks its events, poses,
 * drawing and loading. The fixture writes the sheet, the picture and the armature's file;
 * showCrab() loads them and lets the handlers append to one string. hearFor() steps the game and
 * empties that string, so each expectation covers just the frames since the last one. Poses are
 * checked by world boxes and by pixels of a screenshot.
 */
#include "engine/armature/Armature.h"

#include "engine/render/Screenshot.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr auto kSheet =
    R"(<sheet image="crab0.png" density="1"><frame name="square" x="0" y="0" w="20" h="20"/></sheet>)";

// The claw is the body's child, but lies behind it.
constexpr auto kCrab = R"({"sheets": ["crab0.plist"], "armatures": [{"name": "crab",
  "bones": [
    {"name": "claw", "parent": "body", "position": [10, 0],
     "displays": [{"frame": "square", "anchor": [0, 0.5]}, {"size": [4, 4], "anchor": [0.5, 0.5]}]},
    {"name": "body", "position": [0, 30], "displays": [{"frame": "square", "anchor": [0.25, 0.5]}]}],
  "movements": [
    {"name": "walk", "frames": 10, "tracks": {"body": {"x": [[0, 0], [10, 100, "linear"]]}},
     "events": [{"frame": 0, "name": "a"}, {"frame": 4, "name": "b"}, {"frame": 10, "name": "c"}]},
    {"name": "turn", "frames": 4, "loop": true,
     "tracks": {"body": {"rotation": [[0, 90]], "opacity": [[0, 0.5]]}, "claw": {"display": [[0, 0], [2, -1]]}}}]}]})";

// The order of the members matters: file is written through harness, and heard is destroyed after
// harness, so it outlives a crab in the scene whose handlers append to it.
struct ArmatureTest : testing::Test {
    std::string heard;
    Harness harness;
    ArmatureLibrary& library = ArmatureLibrary::get();
    std::string file = harness.fixture("crab.json", kCrab);

    ArmatureTest()
    {
        harness.fixture("crab0.plist", kSheet);
        // The empty fixture gives the path, and the picture is then saved over it.
        Image(20, 20, kWhite).save(harness.fixture("crab0.png", ""));
    }

    /// A crab at (100, 100) that notes "<" for a start, ">" for an end, "o" for a loop, and its frame events.
    Armature& showCrab()
    {
        library.load(file);
        Armature& crab = *harness.show(Armature::create("crab"));
        crab.setPosition({100, 100});
        // The event's number picks the character, so the string must follow the enum's order:
        // start, end, loop.
        crab.onMovementEvent([this](MovementEvent event, auto&) { heard += "<>o"[static_cast<int>(event)]; });
        crab.onFrameEvent([this](const std::string& event) { heard += event; });
        return crab;
    }

    std::string hearFor(int frames)
    {
        harness.step(frames);
        return std::exchange(heard, "");
    }

    static Color pixelAt(int x, int y)
    {
        const Image picture = takeScreenshot();
        // The game counts y upwards and the picture counts its rows from the top, so y = 0 is the
        // last row.
        return picture.at(x, picture.getHeight() - 1 - y);
    }
};

TEST_F(ArmatureTest, EventsComeInOrderOnTheirFramesAndNeverInsidePlay)
{
    Armature& crab = showCrab();
    crab.play("walk");
    EXPECT_EQ(heard, "");
    // play() itself reports nothing; the start and the event of frame 0 come with the first step.
    // After that one step is one frame: b comes on the 4th and c on the 10th, ahead of the end.
    EXPECT_EQ(hearFor(3), "<a");
    EXPECT_EQ(hearFor(1), "b");
    EXPECT_EQ(hearFor(5), "");
    EXPECT_EQ(hearFor(1), "c>");
    EXPECT_EQ(hearFor(20), "");
    // The body's centre lies 5 to the right of its bone, as its anchor is a quarter of 20 wide;
    // 100 + 5 + the track's 100 gives 205.
    EXPECT_TRUE(isNear(crab.display("body")->getWorldCenter(), {205, 130}));

    crab.play(0, Loop::Forever);
    crab.setSpeed(0.7f);
    // 100 steps at speed 0.7 are 70 frames, which is seven rounds of 10.
    EXPECT_EQ(std::ranges::count(hearFor(100), 'o'), 7);

    // The file says that "turn" loops; Loop::Once overrules it, so an end is heard and no "o".
    crab.play("turn", Loop::Once);
    EXPECT_EQ(hearFor(30), "<>") << "the replaced movement reports nothing more";

    crab.play("walk");
    crab.goToFrame(5);
    // The jump to frame 5 passes over a and b without reporting them, while the start is still
    // heard.
    EXPECT_EQ(hearFor(30), "<c>");
}

TEST_F(ArmatureTest, APauseFromAFrameEventStopsOnThatFrameAndResumingGoesOnFromIt)
{
    Armature& crab = showCrab();
    // This handler takes the place of the one from showCrab(), or each name would be heard twice.
    crab.onFrameEvent([&](const std::string& event) { heard += event, crab.pause(); });
    crab.setSpeed(7);
    crab.play("walk");
    // At speed 7 one step would run from frame 0 to 7, past b. The pause must hold the crab on
    // frame 4 itself, and what is still due, such as the end after c, waits for resume(). The
    // track moves 10 a frame, hence 105 + 10 * frame.
    for (const auto& [events, frame] : {std::pair{"<a", 0}, {"b", 4}, {"c", 10}, {">", 10}, {"", 10}}) {
        EXPECT_EQ(hearFor(9), events);
        EXPECT_NEAR(crab.display("body")->getWorldCenter().x, 105 + 10 * frame, 0.01);
        crab.resume();
    }

    crab.play("turn");
    crab.pause();
    crab.play("turn", Loop::Once);
    EXPECT_EQ(hearFor(1), "<>") << "playing ends a pause";
}

TEST_F(ArmatureTest, AHandlerMayChainMovementsReplaceItselfAndRemoveTheArmature)
{
    Armature& crab = showCrab();
    const Weak<Armature> watched(&crab);
    // The handler replaces itself and goes on to read its captures and its argument, so the
    // running one has to stay alive until it returns.
    crab.onComplete([&](const std::string& first) {
        crab.onComplete([&](const std::string& second) { heard += second, crab.removeFromParent(); });
        crab.play("turn");
        crab.setSpeed(9);
        heard += first;
    });
    crab.play("walk");
    // No "<" or ">" is heard, as onComplete takes the place of the movement handler that
    // showCrab() set.
    EXPECT_EQ(hearFor(30), "abcwalkturn");
    EXPECT_FALSE(watched.get());
}

TEST_F(ArmatureTest, PlayPosesAtOnceAndTheContentBoxIsThatOfTheFirstFrame)
{
    Armature& crab = showCrab();
    // From its bone the body spans -5 to 15 and the claw 10 to 30, so the box is 35 wide and
    // starts at 100 - 5 = 95. Its bottom is 100 + 30 - 10 = 120.
    EXPECT_EQ(crab.getContentSize(), (Size{35, 20}));
    EXPECT_TRUE(isNear(crab.getWorldBox().origin, {95, 120}));

    crab.setScale(2);
    crab.play("turn");
    // A quarter turn clockwise puts the claw's centre, 20 to the right of the body's bone, 20
    // below it: height 30 - 20 = 10, doubled by the scale to 20. The box then stands on end, so 35
    // becomes its height.
    EXPECT_TRUE(isNear(crab.display("claw")->getWorldCenter(), {100, 120}));
    EXPECT_NEAR(crab.getContentSize().height, 35, 0.01);

    crab.setAnchor(anchor::kBottomLeft);
    crab.play("walk");
    EXPECT_TRUE(isNear(crab.display("body")->getWorldBox().origin, {100, 100}));
}

TEST_F(ArmatureTest, BonesAreDrawnInTheFilesOrderAndAMovementsFadingMultipliesWithTheGames)
{
    Armature& crab = showCrab();
    Node* claw = crab.display("claw");
    claw->setColor({255, 0, 0});
    // Both pictures cover x = 112, where the body shows because the file lists it after the claw;
    // at 125 there is the claw alone.
    EXPECT_EQ(pixelAt(112, 130), kWhite);
    EXPECT_EQ(pixelAt(125, 130), (Color{255, 0, 0}));

    claw->setOpacity(128);
    crab.play("turn");
    // The turn hangs the claw below the body. Its red is 255 * 128 / 255 * 0.5 = 64: the game's
    // opacity times the body's from the movement.
    EXPECT_NEAR(pixelAt(100, 108).r, 64, 2);

    harness.step(2);
    // From frame 2 the track names display -1, which shows none. The game's own visibility and
    // opacity are kept apart from that and stay as they were set.
    EXPECT_EQ(pixelAt(100, 108).r, 0);
    EXPECT_FALSE(claw->isShown());
    EXPECT_EQ(crab.display("claw"), claw) << "the game can still reach a display that the movement hides";
    EXPECT_TRUE(claw->isVisible());
    EXPECT_EQ(claw->getOpacity(), 128);

    claw->setVisible(false);
    crab.play("walk");
    EXPECT_FALSE(claw->isShown());
}

TEST_F(ArmatureTest, AForcedDisplayStaysThroughMovementsAndAReplacementTakesTheOldOnesPlace)
{
    Armature& crab = showCrab();
    Bone& claw = *crab.getBone("claw");
    const Rect place = claw.getDisplay()->getWorldBox();
    Node* canvas = Node::create();
    canvas->setContentSize(place.size);
    claw.replaceDisplay(0, canvas);
    EXPECT_EQ(crab.display("claw"), canvas);
    // The canvas was given a size but no position or anchor, so an equal box shows that it took
    // those over.
    EXPECT_EQ(canvas->getWorldBox(), place);

    claw.showDisplay(1);
    crab.play("turn");
    // Frame 3 is past the track's change to no display, which the forced display 1 has to
    // withstand.
    harness.step(3);
    EXPECT_TRUE(claw.getDisplay(1)->isShown());
    EXPECT_FALSE(canvas->isShown());
}

TEST_F(ArmatureTest, TheFileLoadedLastOwnsANameAndALivingArmatureKeepsItsData)
{
    Armature& crab = showCrab();
    const auto rival =
        harness.fixture("rival.json", R"({"armatures": [{"name": "crab", "bones": [{"name": "eye"}]}]})");
    library.load(rival);
    // Loading a file again makes it the latest, so its crab without an eye wins the name back.
    library.load(file);
    EXPECT_FALSE(Armature::create("crab")->getBone("eye"));
    library.load(rival);
    library.drop(file);
    EXPECT_TRUE(Armature::create("crab")->getBone("eye"));
    library.drop(rival);
    EXPECT_FALSE(library.has("crab"));

    crab.play("walk");
    // Both files are dropped by now, yet the crab made earlier still plays its movement with all
    // events.
    EXPECT_EQ(hearFor(10), "<abc>");
}

TEST_F(ArmatureTest, ABackgroundLoadReportsOnceAndOnlyToALivingOwner)
{
    // This owner is in no scene and nothing here holds it, so it is gone before the load ends and
    // its callback must stay silent.
    library.loadAsync(Node::create(), file, [this] { heard += "gone"; });
    EXPECT_EQ(hearFor(5), "");

    library.loadAsync(&harness.scene(), file, [this] { heard += library.has("crab") ? "loaded" : "early"; });
    // A null owner means that no life is watched: the callback runs, even for a file that fails to
    // load.
    library.loadAsync(nullptr, "nowhere.json", [this] { heard += " failed"; });
    EXPECT_EQ(heard, "");
    EXPECT_EQ(hearFor(5), "loaded failed");
    EXPECT_THAT(harness.takeErrors(), ElementsAre(HasSubstr("nowhere.json")));
}

TEST_F(ArmatureTest, FaultsAreLoggedOnceAndYieldNothing)
{
    // In turn: an unknown parent, a bone that is its own parent, a missing frame, a name of the
    // wrong type, a track for an unknown bone, and JSON that breaks off. Each but the last closes
    // the armature's brace itself.
    for (const std::string rest : {R"([{"name": "a", "parent": "b"}]})", R"([{"name": "a", "parent": "a"}]})",
                                   R"([{"name": "a", "displays": [{"frame": "none"}]}]})", R"([{"name": 5}]})",
                                   R"([], "movements": [{"name": "m", "frames": 1, "tracks": {"b": {}}}]})", "["}) {
        const auto bad = harness.fixture("bad.json", R"({"armatures": [{"name": "bad", "bones": )" + rest + "]}");
        EXPECT_FALSE(library.load(bad)) << rest;
        EXPECT_THAT(harness.takeErrors(), ElementsAre(HasSubstr("bad.json"))) << rest;
    }

    EXPECT_FALSE(Armature::create("bad"));
    Armature& crab = showCrab();
    crab.play("fly");
    crab.play(2);
    EXPECT_FALSE(crab.isPlaying());
    EXPECT_FALSE(crab.display("wing"));
    // The movements are numbered 0 and 1, so 2 is a fault. Asking for the display of an unknown
    // bone gives null and logs nothing.
    EXPECT_THAT(harness.takeErrors(), ElementsAre(HasSubstr("bad"), HasSubstr("fly"), HasSubstr("2")));
}

} // namespace
