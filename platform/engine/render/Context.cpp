/*
 * Opens SDL windows with OpenGL ES 2 contexts. `ensure` accepts whatever context is current on the
 * calling thread, and only without one starts SDL's video and goes through `open` itself. The
 * destructor undoes `open` in reverse, the context before its window.
 */
#include "engine/render/Context.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace engine {

Context::~Context()
{
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
}

bool Context::ensure()
{
    if (SDL_GL_GetCurrentContext())
        return true;

    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // At override priority the hint wins even over an SDL_VIDEODRIVER environment variable.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logError("cannot draw without a display: %s", SDL_GetError());
        return false;
    }
    // Never closed: by the time that statics are destroyed, the driver may have shut itself down.
    static Context* const hidden = new Context;
    return hidden->open("", 1, 1, SDL_WINDOW_HIDDEN, {8, 8, 8, 8});
}

bool Context::open(const char* title, int width, int height, unsigned flags, const SurfaceFormat& format)
{
    // SDL applies these when it creates the window and the context, so they must be set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);

    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               flags | SDL_WINDOW_OPENGL);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    // A window that failed leaves no context either, so one test covers both.
    if (!context_)
        logError("cannot make an OpenGL ES 2 context: %s", SDL_GetError());
    return context_ != nullptr;
}

} // namespace engine
