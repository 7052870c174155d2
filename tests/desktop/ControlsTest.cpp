/*
 * Feeds hand-made SDL events to the desktop controls and checks what reaches the game: touches,
 * the back key, acceleration samples and the pausing of the loop. The event helpers go through
 * send(), which handles one event and then steps the game once, so a check sees the event's effect
 * without waiting. The pacer's test stands apart and runs on a simulated clock.
 */
#include "Controls.h"
#include "Pacer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"
#include "moves/Level4Moves.h"
#include "services/AdsManager.h"
#include "support/Game.h"

#include <SDL_events.h>
#include <gmock/gmock.h>

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

/// The game at half size, between bars of 100.
constexpr Rect kPicture{{100, 0}, {320, 480}};

class DesktopControls : public testing::Test, public Game {
protected:
    DesktopControls()
    {
        // The controls step before the Director, so what they produce in a frame is there for the
        // game in that same frame.
        frame = [this] {
            controls.step();
            Director::get().step();
        };
        scene().addAccelerationListener([this](const Acceleration& sample) { samples.push_back(sample.x); });
    }

    void send(const SDL_Event& event)
    {
        controls.handle(event, kPicture);
        step();
    }
    void button(Uint32 type, Uint8 which, int x, int y)
    {
        send({.button = {.type = type, .button = which, .x = x, .y = y}});
    }
    void move(int x, int y) { send({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
    void key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0)
    {
        send({.key = {.type = type, .repeat = repeat, .keysym = {.sym = code}}});
    }
    void window(Uint8 change) { send({.window = {.type = SDL_WINDOWEVENT, .event = change}}); }

    GameApplication application;
    Controls controls{application};
    std::vector<float> samples;
};

TEST_F(DesktopControls, TheLeftButtonIsAFingerAndEscapeTheBackKey)
{
    std::vector<Vec2> places;
    const auto note = [&](const Touch& touch) { return places.push_back(touch.location), true; };
    scene().addTouchListener({.began = note, .moved = note, .ended = note});
    move(110, 10);
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 110, 10);
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 180, 120);
    move(260, 240);
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 900, 900);
    // The picture starts at x = 100 and is half the game's size, with y turned over: (180, 120)
    // gives (180 - 100) * 2 = 160 and 960 - 2 * 120 = 720. The release at (900, 900) is held to
    // the picture's corner. The move before the press and the right button leave no entry.
    EXPECT_THAT(places, ElementsAre(Vec2{160, 720}, Vec2{320, 480}, Vec2{640, 0}));

    std::vector<bool> backKey;
    Input::get().onBackKey = [&](bool pressed) { backKey.push_back(pressed); };
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    // A repeated press, as from a key held down, must not reach the hook: one true and one false
    // are expected.
    key(SDL_KEYDOWN, SDLK_ESCAPE, 1);
    key(SDL_KEYUP, SDLK_ESCAPE);
    EXPECT_THAT(backKey, ElementsAre(true, false));
}

TEST_F(DesktopControls, SpaceOrQuickSwingsShakeTheDevice)
{
    key(SDL_KEYDOWN, SDLK_SPACE);
    step();
    key(SDL_KEYUP, SDLK_SPACE);
    ASSERT_EQ(samples.size(), 2);
    EXPECT_GT(std::abs(samples[0] - samples[1]), 1);

    // The mouse goes from 200 to 200 + reach and back, three times over. A reach of 60 in 8 steps
    // is about 7 a step and counts as shaking; the same reach in 40 steps is too slow, and a reach
    // of 8 is too short.
    const auto shakes = [this](int reach, int stepsEach) {
        // The wait lets the previous swings die down, and the clearing drops what they still gave.
        wait(1);
        samples.clear();
        for (int swing = 0; swing < 6; ++swing) {
            for (int i = 1; i <= stepsEach; ++i)
                move(200 + reach * (swing % 2 ? stepsEach - i : i) / stepsEach, 200);
        }
        return samples.size() > 1;
    };
    EXPECT_TRUE(shakes(60, 8));
    EXPECT_FALSE(shakes(60, 40));
    EXPECT_FALSE(shakes(8, 4));
}

TEST_F(DesktopControls, SpaceAndTheMouseEachShakeTheMedicine)
{
    const auto holdSpace = [this] {
        key(SDL_KEYDOWN, SDLK_SPACE);
        wait(0.1f);
        key(SDL_KEYUP, SDLK_SPACE);
    };
    const auto swingMouse = [this] {
        for (int swing = 0; swing < 6; ++swing) {
            move(swing % 2 ? 200 : 260, 200);
            step(8);
        }
    };
    // The level starts anew for each way, so the title must be up before the second way can take
    // it down.
    for (const std::function<void()>& shakeIt : {std::function<void()>(holdSpace), std::function<void()>(swingMouse)}) {
        start("level4");
        prepareInjection(*this);
        takeMedicine(*this);
        wait(1);
        ASSERT_TRUE(shown("title_shake.png"));
        shakeIt();
        EXPECT_FALSE(shown("title_shake.png"));
    }
}

TEST_F(DesktopControls, MinimisingAndRestoringCallEachHookOnce)
{
    window(SDL_WINDOWEVENT_MAXIMIZED);
    window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_FALSE(Director::get().isLoopRunning());
    window(SDL_WINDOWEVENT_RESTORED);
    // Focus follows the restoring as a second sign of the same return; the request count of 1
    // shows that it does not run the hook again.
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(Director::get().isLoopRunning());
    EXPECT_EQ(AdsManager::getInstance()->timesRequested(ADS_TYPE_CROSSPROMO), 1);
}

TEST(DesktopPacer, GivesSixtyStepsASecondOnEveryDisplayAndForgetsAStall)
{
    for (const int rate : {24, 60, 144}) {
        Pacer::Time now;
        Pacer pacer(now);
        int steps = 0;
        for (int frame = 0; frame < 10 * rate; ++frame)
            steps += pacer.takeSteps(now += std::chrono::nanoseconds(1s) / rate);
        // Ten seconds at sixty steps make 600. A frame's length is cut to whole nanoseconds, so
        // the last step may fall just outside.
        EXPECT_NEAR(steps, 600, 1) << rate;

        // Five seconds would be 300 steps, but 4 are given and the rest is forgotten: the next 10
        // ms bring one at most.
        EXPECT_EQ(pacer.takeSteps(now += 5s), 4);
        EXPECT_LE(pacer.takeSteps(now += 10ms), 1);
    }
}

} // namespace
