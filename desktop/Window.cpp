#include "Window.h"

#include "Framing.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/View.h"

#include <SDL.h>

using namespace engine;

namespace {

constexpr const char* kTitle = "Coral Clinic";
/// Room for the title bar and the frame.
constexpr int kDesktopMargin = 64;
constexpr float kSmallestHeight = 240;

int whole(float length)
{
    return static_cast<int>(std::lround(length));
}

Size sizeOf(SDL_Window* window, void (*getter)(SDL_Window*, int*, int*))
{
    int width = 0;
    int height = 0;
    getter(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

float scaleToFitDesktop(Size size)
{
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return 1;
    const Size room{static_cast<float>(desktop.w - kDesktopMargin), static_cast<float>(desktop.h - kDesktopMargin)};
    return std::min(room.width / size.width, room.height / size.height);
}

} // namespace

Window::~Window()
{
    if (!context_)
        return;
    context_.reset();
    SDL_Quit();
}

bool Window::open(Size size, Size picture, float largestScale, const SurfaceFormat& format)
{
    // Left to choose, SDL would fall back on a driver that shows nothing. SDL_VIDEODRIVER overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logError("there is no display to open a window on (try --headless): %s", SDL_GetError());
        return false;
    }

    shape_ = picture;
    const Size fitted = size * std::min(largestScale, scaleToFitDesktop(size));
    if (!context_.emplace().open(kTitle, whole(fitted.width), whole(fitted.height),
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, format))
        return false;
    const Size smallest = picture * (std::min(kSmallestHeight, fitted.height) / picture.height);
    SDL_SetWindowMinimumSize(context_->getWindow(), whole(smallest.width), whole(smallest.height));
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput(); // Or a held Space would bring up an input method.
    return true;
}

Rect Window::getPicture() const
{
    return fitInto(shape_, sizeOf(context_->getWindow(), SDL_GetWindowSize));
}

// The window keeps whatever size the user or the desktop gives it, and the picture fits in.
void Window::present(Texture* backdrop)
{
    const Size surface = sizeOf(context_->getWindow(), SDL_GL_GetDrawableSize);
    const Rect viewport = fitInto(shape_, surface);
    const bool framed = backdrop && viewport.size != surface;
    if (framed)
        drawBackdrop(*backdrop, surface);
    Renderer& renderer = Renderer::get();
    const Size points = View::get().getSize();
    // Clearing would clear the backdrop too, so the picture starts from black by a fill of its own.
    renderer.drawOn({.viewport = viewport, .points = points}, framed ? std::nullopt : std::optional(kBlack), [&] {
        if (framed)
            renderer.fill({{}, points}, {}, kBlack);
        renderer.drawScene();
    });
    SDL_GL_SwapWindow(context_->getWindow());
}

void Window::drawBackdrop(Texture& backdrop, Size surface)
{
    Renderer& renderer = Renderer::get();
    renderer.drawOn({.viewport = {{}, surface}, .points = surface}, kBlack, [&] {
        renderer.drawTexture(backdrop, {{}, {1, 1}}, coverWith(backdrop.getSize(), surface), {}, kWhite);
    });
}
