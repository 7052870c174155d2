#pragma once

#include "Shaker.h"
#include "engine/scene/Application.h"

union SDL_Event;

/// Turns what happens to the window into touches, shakes, the back key and the application's hooks.
class Controls {
public:
    explicit Controls(engine::Application& application) : application_(application) {}

    /// `picture` is where the game lies in the window, in the units of SDL's events.
    void handle(const SDL_Event& event, const engine::Rect& picture);
    /// Call before each step of the game.
    void step();

    bool isInBackground() const { return inBackground_; }

private:
    void handleKey(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);
    void setInBackground(bool inBackground);

    engine::Application& application_;
    Shaker shaker_;
    bool inBackground_ = false;
};
