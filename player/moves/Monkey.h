#pragma once

#include "support/Game.h"

#include <random>

/// Rough hands: random taps, drags, rubs, second fingers, shakes, back keys and trips to the background. The same seed
/// does the same again. It prefers the things on screen to empty water, so that it gets somewhere.
class Monkey {
public:
    Monkey(Game& game, std::uint32_t seed) : game_(game), generator_(seed) {}

    /// Goes on until it has sent at least that many more input events, and lifts its fingers.
    void play(int events);

private:
    using Trick = void (Monkey::*)();

    int upTo(int limit) { return static_cast<int>(generator_() % static_cast<unsigned>(limit + 1)); }
    bool oneIn(int chances) { return upTo(chances - 1) == 0; }
    engine::Vec2 anywhere();
    template <class T>
    engine::Vec2 onSome();
    engine::Vec2 somewhereTempting();

    void down(int finger, engine::Vec2 point);
    void move(int finger, engine::Vec2 point);
    void up(int finger, engine::Vec2 point);
    void slide(engine::Vec2 from, engine::Vec2 to);
    void maybeInterfere();

    void tap();
    void hammer();
    void drag();
    void treat();
    void secondFinger();
    void shake();
    void backKey();
    void background();
    void idle();

    Game& game_;
    std::mt19937 generator_;
    int eventsLeft_ = 0;
};
