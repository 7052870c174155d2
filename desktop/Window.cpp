#include "Window.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/View.h"

#include <SDL.h>

using namespace engine;

namespace {

constexpr const char* kTitle = "Coral Clinic";
/// Room for the title bar and the frame.
constexpr int kDesktopMargin = 64;
constexpr float kSmallestHeight = 240;
/// A size counts as the user's choice once it has stood for this many frames.
constexpr int kFramesToSettle = 20;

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

float scaleToFit(Size shape, Size room)
{
    return std::min(room.width / shape.width, room.height / shape.height);
}

/// The largest rectangle of that shape in the middle of the room.
Rect fitInto(Size shape, Size room)
{
    const Size fitted = shape * scaleToFit(shape, room);
    const bool fills = room.width - fitted.width < 2 && room.height - fitted.height < 2; // But for rounding.
    return Rect::around(room.center(), fills ? room : fitted);
}

float scaleToFitDesktop(Size shape)
{
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return 1;
    return scaleToFit(shape,
                      {static_cast<float>(desktop.w - kDesktopMargin), static_cast<float>(desktop.h - kDesktopMargin)});
}

} // namespace

Window::~Window()
{
    if (!context_)
        return;
    context_.reset();
    SDL_Quit();
}

bool Window::open(Size shape, float largestScale, const SurfaceFormat& format)
{
    // Left to choose, SDL would fall back on a driver that shows nothing. SDL_VIDEODRIVER overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logError("there is no display to open a window on (try --headless): %s", SDL_GetError());
        return false;
    }

    shape_ = shape;
    fittedSize_ = shape * std::min(largestScale, scaleToFitDesktop(shape));
    if (!context_.emplace().open(kTitle, whole(fittedSize_.width), whole(fittedSize_.height),
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, format))
        return false;
    const Size smallest = shape * (std::min(kSmallestHeight, fittedSize_.height) / shape.height);
    SDL_SetWindowMinimumSize(context_->getWindow(), whole(smallest.width), whole(smallest.height));
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput(); // Or a held Space would bring up an input method.
    return true;
}

Rect Window::getPicture() const
{
    return fitInto(shape_, sizeOf(context_->getWindow(), SDL_GetWindowSize));
}

void Window::present()
{
    keepShape();
    const Rect viewport = fitInto(shape_, sizeOf(context_->getWindow(), SDL_GL_GetDrawableSize));
    Renderer& renderer = Renderer::get();
    renderer.drawOn({.viewport = viewport, .points = View::get().getSize()}, kBlack, [&] { renderer.drawScene(); });
    SDL_GL_SwapWindow(context_->getWindow());
}

/// Once a resize has come to rest, the side that was changed less follows the other. Until then, and where the desktop
/// decides the size, black bars fill the difference.
void Window::keepShape()
{
    SDL_Window* window = context_->getWindow();
    const Size size = sizeOf(window, SDL_GetWindowSize);
    if (std::exchange(size_, size) != size)
        framesAtSize_ = 0;
    if (framesAtSize_ > kFramesToSettle || ++framesAtSize_ <= kFramesToSettle)
        return;
    if (getPicture().size == size) {
        fittedSize_ = size;
        return;
    }
    if ((SDL_GetWindowFlags(window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) ||
        std::exchange(refusedSize_, size) == size)
        return;

    const bool widthLeads = std::abs(size.width - fittedSize_.width) > std::abs(size.height - fittedSize_.height);
    const float scale = widthLeads ? size.width / shape_.width : size.height / shape_.height;
    const Size wanted = shape_ * std::min(scale, scaleToFitDesktop(shape_));
    SDL_SetWindowSize(window, whole(wanted.width), whole(wanted.height));
}
