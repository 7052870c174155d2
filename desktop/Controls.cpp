#include "Controls.h"

#include "engine/scene/Director.h"
#include "engine/scene/Input.h"

#include <SDL_events.h>

using namespace engine;

namespace {

/// SDL reports the first finger on a touch screen as the mouse, and the game takes no second one.
constexpr int kPointer = 0;

/// A pointer that is dragged out of the picture stays on its edge, as a finger would.
Vec2 toWorld(int x, int y, const Rect& picture)
{
    const Vec2 offset = Vec2{static_cast<float>(x), static_cast<float>(y)} - picture.origin;
    return View::get().getSize().at({std::clamp(offset.x / picture.size.width, 0.0f, 1.0f),
                                     std::clamp(1 - offset.y / picture.size.height, 0.0f, 1.0f)});
}

} // namespace

void Controls::handle(const SDL_Event& event, const Rect& picture)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::get().fingerDown(kPointer, toWorld(event.button.x, event.button.y, picture));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::get().fingerUp(kPointer, toWorld(event.button.x, event.button.y, picture));
        break;
    case SDL_MOUSEMOTION: {
        const Vec2 location = toWorld(event.motion.x, event.motion.y, picture);
        Input::get().fingerMoved(kPointer, location);
        shaker_.movePointer(location);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return handleKey(event);
    case SDL_WINDOWEVENT:
        return handleWindow(event);
    case SDL_QUIT:
        return Director::get().quit();
    }
}

void Controls::step()
{
    if (const auto sample = shaker_.step())
        Input::get().accelerate(*sample);
}

void Controls::handleKey(const SDL_Event& event)
{
    const bool pressed = event.type == SDL_KEYDOWN;
    if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat)
        Input::get().backKey(pressed);
    else if (event.key.keysym.sym == SDLK_SPACE)
        shaker_.setKeyHeld(pressed);
}

void Controls::handleWindow(const SDL_Event& event)
{
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        return setInBackground(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED: // Some desktops report nothing else when a window comes back.
        return setInBackground(false);
    }
}

void Controls::setInBackground(bool inBackground)
{
    if (std::exchange(inBackground_, inBackground) == inBackground)
        return;
    inBackground ? application_.onEnterBackground() : application_.onEnterForeground();
}
