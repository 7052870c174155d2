/*
 * Drives the touchable widgets with a simulated finger and checks who hears a touch and where each
 * widget ends up. The fixture is itself the sprite's listener and adds one character to a shared
 * string for each event, so one comparison covers both which listeners were called and in what
 * order. The string grows through a whole test unless it is emptied on purpose. The lens and the
 * joystick are checked by positions worked out from the sizes of their pictures.
 */
#include "libs/vrk_extends/KWArmature.h"
#include "libs/vrk_extends/KWFilter.h"
#include "libs/vrk_extends/KWJoystick.h"
#include "libs/vrk_extends/KWTouchableSprite.h"
#include "libs/vrk_extends/MoveSprite.h"
#include "support/Harness.h"

using namespace engine;
using namespace namespaceKW;

namespace {

constexpr Vec2 kHome{200, 300};

struct TouchWidgetsTest : testing::Test, onTouchListener {
    // Declared before the harness, so it still exists while the harness and its widgets are
    // destroyed.
    std::string heard;
    std::function<void(MoveSprite*)> onMove;
    Harness harness;

    /// A square picture of that many points.
    std::string square(int side)
    {
        const auto file = harness.fixture(std::to_string(side) + ".png", "");
        // Two pixels make one point, so a side of 40 needs a picture 80 pixels wide.
        Image(2 * side, 2 * side).save(file);
        return file;
    }

    TouchListener noting(char sign, bool claims = true)
    {
        // The comma operator notes the sign and then returns claims. False lets the touch go on to
        // other listeners.
        return {.began = [=, this](const Touch&) { return heard += sign, claims; }};
    }

    /// A bottle with the tag 7 at home, over a background that notes "_".
    MoveSprite& showBottle()
    {
        harness.scene().addTouchListener(noting('_'));
        MoveSprite& bottle = *harness.show(MoveSprite::create(square(40)));
        bottle.setTag(7);
        bottle.setPosition(kHome);
        // Stores the place to which a released bottle returns, so it has to follow setPosition.
        bottle.savePosition();
        bottle.setTouchListener(this);
        return bottle;
    }

    void touchBegan(MoveSprite*, int tag) override { heard += std::to_string(tag); }
    void touchMoved(MoveSprite* sprite, int) override
    {
        heard += '~';
        if (onMove)
            onMove(sprite);
    }
    void touchEnded(MoveSprite*, int) override { heard += '.'; }
};

TEST_F(TouchWidgetsTest, DisablingTakesAllListenersFromASpriteButOnlyItsOwnFromAnArmature)
{
    ArmatureLibrary::get().load(harness.fixture("cup.json", R"({"armatures": [{"name": "cup", "bones": []}]})"));
    KWArmature& cup = *harness.show(KWArmature::create("cup"));
    KWTouchableSprite& wand = *harness.show(KWTouchableSprite::create(square(40)));
    cup.addTouchListener(noting('c', false));
    cup.setTouchEnable(noting('C'));
    wand.addTouchListener(noting('w', false));
    // The wand was never enabled, so this call leaves its added listener in place, as the tap
    // below shows.
    wand.setTouchDisable();
    harness.tap(kHome);
    EXPECT_TRUE(std::exchange(heard, "").starts_with('w'));

    wand.setTouchEnable(noting('W'));
    // Now that the wand was enabled, disabling removes w along with W. The armature loses only C
    // and still answers with c.
    wand.setTouchDisable();
    cup.disableTouch();
    harness.tap(kHome);
    EXPECT_EQ(heard, "c");
}

TEST_F(TouchWidgetsTest, ADraggedSpriteFollowsTheFingerAndTakesNoTouchOnItsWayHome)
{
    MoveSprite& bottle = showBottle();
    // The bottle reaches 20 points from its centre, so 21 misses it and goes to the background,
    // while 19 hits.
    harness.tap(kHome + Vec2{21, 0});
    harness.press(kHome + Vec2{19, 0});
    harness.moveFinger(kHome + Vec2{119, 50});
    // The finger moved by 100 and 50, and the bottle by the same: it keeps its distance to the
    // finger instead of jumping under it.
    EXPECT_EQ(bottle.getPosition(), (kHome + Vec2{100, 50}));
    harness.release();
    // The bottle is still flying home, so this tap reaches the background and adds an underscore.
    harness.tap(bottle);
    EXPECT_EQ(heard, "_7~._");

    harness.wait(0.3f);
    EXPECT_TRUE(isNear(bottle.getPosition(), kHome));
    harness.tap(bottle);
    EXPECT_EQ(heard, "_7~._7.");
}

TEST_F(TouchWidgetsTest, AListenerCanEndADragAndSendTheSpriteHomeItself)
{
    MoveSprite& bottle = showBottle();
    onMove = [](MoveSprite* sprite) { sprite->setTouchEnabled(false); };
    // Of the two steps only the first, 50 points, arrives. The listener then switches touch off,
    // so there is no further move, no end and no flight home.
    harness.drag(kHome, kHome + Vec2{100, 0}, 2);
    harness.wait(1);
    EXPECT_EQ(bottle.getPosition(), (kHome + Vec2{50, 0}));

    // Two separate switches must both be on. The flight's callback turns touch on again, but the
    // tap still passes through until setEnable is true.
    bottle.setEnable(false);
    bottle.bounceBack([&] { bottle.setTouchEnabled(true); });
    harness.wait(0.3f);
    harness.tap(kHome);
    EXPECT_EQ(heard, "7~_");
    bottle.setEnable(true);
    harness.tap(kHome);
    EXPECT_EQ(heard, "7~_7.");

    EXPECT_FALSE(MoveSprite::createWithSpriteFrameName("none.png"));
    EXPECT_EQ(harness.takeErrors(), std::vector<std::string>{"Invalid spriteFrameName: none.png"});
}

TEST_F(TouchWidgetsTest, TheLensStopsAtTheEdgesWithItsEffect)
{
    KWFilter& filter = *harness.show(KWFilter::createWithPath(square(100), square(10)));
    filter.addFilterEffect(Sprite::create());
    filter.move({1000, -1000});
    // The stencil's position is relative to the point 320, 480, so this is 590, 50 in the world.
    // Half the lens is 50 points, which puts its right edge at 640 and its lower edge at 0.
    EXPECT_EQ(filter.getStencil()->getPosition(), (Vec2{270, -430}));
    EXPECT_EQ(filter.getFilterEffect()->toWorld({}), (Vec2{590, 50}));
}

TEST_F(TouchWidgetsTest, TheLensFindsOneTargetAMoveThatLiesWhollyInsideIt)
{
    KWFilter& filter = *harness.show(KWFilter::createWithPath(square(100), square(10)));
    // The listener removes the target while it is being reported, and still reads the name
    // afterwards, so the name must outlive the removed entry.
    filter.setOverlapListener([&](const std::string& name, const Rect&) {
        filter.removeCheckRect(name);
        heard += name;
    });
    const Rect target = Rect::around({400, 480}, {20, 20});
    filter.addCheckRect("b", target);
    filter.addCheckRect("a", target);
    // A name already in the list keeps its first rectangle; with this empty one, a would not be
    // found below.
    filter.addCheckRect("a", {});
    // The lens reaches from its centre at 320 to 370, and the targets end at 410. After 39 it ends
    // at 409, too short; 1.3 more makes 410.3 and finds a. Only one target is reported for each
    // move, in order of name, so b waits for the next.
    for (const auto& [step, found] : {std::pair{39.f, ""}, {1.3f, "a"}, {0.1f, "ab"}}) {
        filter.move({step, 0.37f});
        EXPECT_EQ(heard, found);
    }
    EXPECT_TRUE(filter.isCheckListEmpty());

    filter.addCheckRect("c", Rect::around({400, 480}, {300, 300}));
    // A move by nothing still runs the check.
    filter.move({});
    EXPECT_EQ(heard, "abc") << "a target larger than the lens is found when the lens lies inside it";
}

TEST_F(TouchWidgetsTest, TheJoysticksThumbStaysInTheBaseAndReportsEightDirections)
{
    KWJoystick& stick = *harness.show(KWJoystick::createWithPath(square(140), square(40)));
    stick.setPosition(kHome);
    stick.setActive();
    std::vector<std::tuple<Vec2, Vec2, KWJoystickEnum>> reports;
    stick.setJoystickPositionChangeHandler([&](auto... report) { reports.emplace_back(report...); });
    // The base reaches 70 points from its centre, so this touch begins outside and is ignored.
    harness.tap(kHome + Vec2{71, 0});
    EXPECT_TRUE(reports.empty());

    const struct {
        Vec2 finger, thumb;
        KWJoystickEnum direction;
    } cases[] = {{{0, 0}, {0, 0}, JOYSTICK_RIGHT},           {{0, 400}, {0, 50}, JOYSTICK_UP},
                 {{-20, 0}, {-20, 0}, JOYSTICK_LEFT},        {{-20, -8}, {-20, -8}, JOYSTICK_LEFT},
                 {{-20, -9}, {-20, -9}, JOYSTICK_LEFT_DOWN}, {{0, -9}, {0, -9}, JOYSTICK_DOWN},
                 {{60, 80}, {30, 40}, JOYSTICK_RIGHT_UP},    {{-9, 9}, {-9, 9}, JOYSTICK_LEFT_UP},
                 {{9, -9}, {9, -9}, JOYSTICK_RIGHT_DOWN}};
    harness.press(kHome);
    Vec2 before;
    for (const auto& each : cases) {
        harness.moveFinger(kHome + each.finger);
        const auto [offset, previous, direction] = reports.back();
        EXPECT_TRUE(isNear(offset, each.thumb));
        // Each report also carries the thumb's place before it, which is the one expected in the
        // previous case.
        EXPECT_TRUE(isNear(previous, std::exchange(before, each.thumb)));
        EXPECT_TRUE(isNear(stick.getVelocity(), each.thumb));
        EXPECT_EQ(direction, each.direction) << each.finger;
    }

    reports.clear();
    stick.setDisable();
    harness.moveFinger(kHome);
    harness.release();
    // Disabling sends one last report, centred and without direction; the move and release after
    // it add nothing.
    EXPECT_EQ(reports, (decltype(reports){{{}, {}, JOYSTICK_NONE}}));
    EXPECT_EQ(stick.getVelocity(), Vec2{});
}

} // namespace
