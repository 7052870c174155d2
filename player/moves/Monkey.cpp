/*
 * Sends random input to the game until a budget of events is spent. play draws one trick after
 * another; a trick picks its points, mostly on things that are shown, and sends them through down,
 * move and up, which count the events and let frames pass. All chance comes from one seeded
 * generator, so adding, dropping or reordering a draw changes everything that a seed does
 * afterwards.
 */
#include "moves/Monkey.h"

#include "LevelFramework/KWTool.h"
#include "engine/scene/Input.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace {

constexpr int kFirstFinger = 1;
constexpr int kSecondFinger = 2;

Vec2 insideWindow(Vec2 point)
{
    const Size window = View::get().getSize();
    return {std::clamp(point.x, 0.f, window.width), std::clamp(point.y, 0.f, window.height)};
}

} // namespace

void Monkey::play(int events)
{
    // Repeated entries are weights: of 15 draws, 4 are taps, 2 each are drags, treatments and
    // pauses, and the other tricks get 1 each.
    static constexpr Trick kTricks[] = {
        &Monkey::tap,   &Monkey::tap,     &Monkey::tap,        &Monkey::tap,   &Monkey::hammer,
        &Monkey::drag,  &Monkey::drag,    &Monkey::treat,      &Monkey::treat, &Monkey::secondFinger,
        &Monkey::shake, &Monkey::backKey, &Monkey::background, &Monkey::idle,  &Monkey::idle,
    };
    // A trick is not broken off when the budget runs out, so the count may end below 0, but a
    // finger that went down has also come up.
    for (eventsLeft_ = events; eventsLeft_ > 0;) {
        (this->*kTricks[upTo(std::ssize(kTricks) - 1)])();
        game_.step();
    }
}

// Where

Vec2 Monkey::anywhere()
{
    // Both edges can be hit, as 0 and 1000 are possible. The braces fix the order of the draws, x
    // before y.
    return View::get().getSize().at(Vec2{static_cast<float>(upTo(1000)), static_cast<float>(upTo(1000))} / 1000);
}

template <class T>
Vec2 Monkey::onSome()
{
    const auto nodes = game_.allShown<T>();
    // Nodes may lie partly or wholly outside the window, so the point is pulled back to its edge.
    return nodes.empty() ? anywhere() : insideWindow(nodes[upTo(std::ssize(nodes) - 1)]->getWorldCenter());
}

Vec2 Monkey::somewhereTempting()
{
    // Draws 0 to 4: one time in five a button, one a tool, two a sprite, and one any point at all.
    switch (upTo(4)) {
    case 0:
        return onSome<Button>();
    case 1:
        return onSome<KWTool>();
    case 2:
    case 3:
        return onSome<Sprite>();
    default:
        return anywhere();
    }
}

// Fingers. Some events share a frame, as they do when the game stutters.

void Monkey::down(int finger, Vec2 point)
{
    // The point is not clamped here, so callers pass one that already lies in the window.
    Input::get().fingerDown(finger, point);
    --eventsLeft_;
    // With 0 frames the next event falls into the same frame as this one.
    game_.step(upTo(2));
}

void Monkey::move(int finger, Vec2 point)
{
    Input::get().fingerMoved(finger, insideWindow(point));
    --eventsLeft_;
    game_.step();
}

void Monkey::up(int finger, Vec2 point)
{
    Input::get().fingerUp(finger, insideWindow(point));
    --eventsLeft_;
    game_.step(upTo(1));
}

void Monkey::slide(Vec2 from, Vec2 to)
{
    const int moves = 1 + upTo(8);
    for (int i = 1; i <= moves; ++i)
        move(kFirstFinger, lerp(from, to, static_cast<float>(i) / static_cast<float>(moves)));
    maybeInterfere();
}

/// Does something else while the first finger is down.
void Monkey::maybeInterfere()
{
    // Only tricks that leave the first finger alone, as it is still down here.
    static constexpr Trick kTricks[] = {&Monkey::secondFinger, &Monkey::backKey, &Monkey::background, &Monkey::idle};
    if (oneIn(6))
        (this->*kTricks[upTo(std::ssize(kTricks) - 1)])();
}

// Tricks

void Monkey::tap()
{
    const Vec2 point = somewhereTempting();
    down(kFirstFinger, point);
    maybeInterfere();
    up(kFirstFinger, point);
}

void Monkey::hammer()
{
    const Vec2 point = somewhereTempting();
    for (int taps = 2 + upTo(3); taps > 0; --taps) {
        down(kFirstFinger, point);
        up(kFirstFinger, point);
    }
}

void Monkey::drag()
{
    const Vec2 from = somewhereTempting();
    const Vec2 to = somewhereTempting();
    down(kFirstFinger, from);
    slide(from, to);
    up(kFirstFinger, to);
}

/// Takes a tool to one of its targets, as a child who has understood would, and rubs a while.
void Monkey::treat()
{
    auto tools = game_.allShown<KWTool>();
    // A disabled tool or one without a target has nothing to treat; when none is left, a plain
    // drag takes its place.
    std::erase_if(tools, [](const KWTool* tool) { return !tool->isEnabled() || tool->getBoneRectCount() == 0; });
    if (tools.empty())
        return drag();

    const Ref tool = tools[upTo(std::ssize(tools) - 1)];
    const auto& targets = tool->getTargetRects();
    const Vec2 target = std::next(targets.begin(), upTo(std::ssize(targets) - 1))->second.center();
    const Vec2 from = insideWindow(tool->getWorldCenter());
    const Vec2 lifted = from + Vec2{0, 30};
    down(kFirstFinger, from);
    move(kFirstFinger, lifted);
    // Shifts the finger by the way from tip to target. With the finger at (100, 130), the tip at
    // (90, 150) and the target at (200, 300), it goes to (210, 280).
    const Vec2 to = lifted + target - tool->getWorldResponsePoint();
    slide(lifted, to);
    // Up to 60 moves that swing between 5 points right and 5 points left of the target.
    for (int rubs = upTo(60); rubs > 0; --rubs)
        move(kFirstFinger, to + Vec2{rubs % 2 ? 5.f : -5.f, 0});
    up(kFirstFinger, to);
}

void Monkey::secondFinger()
{
    const Vec2 to = somewhereTempting();
    down(kSecondFinger, somewhereTempting());
    move(kSecondFinger, to);
    up(kSecondFinger, to);
}

void Monkey::shake()
{
    game_.shake();
    --eventsLeft_;
}

void Monkey::backKey()
{
    game_.pressBackKey();
    eventsLeft_ -= 2;
}

void Monkey::background()
{
    game_.enterBackground();
    game_.step(upTo(3));
    game_.enterForeground();
    eventsLeft_ -= 2;
}

void Monkey::idle()
{
    // Costs no events, so a pause alone never brings play to its end.
    game_.step(upTo(60));
}
