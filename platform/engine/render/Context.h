#pragma once

#include "engine/scene/Application.h"

struct SDL_Window;

namespace engine {

/// An SDL window with a current OpenGL ES 2 context.
class Context {
public:
    Context() = default;
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context();

    /// Makes sure that there is a context to draw into textures with: the open window's, or else a hidden one that
    /// needs no display and lasts as long as the process. A failure is logged.
    static bool ensure();

    /// SDL's video must have been started; `flags` are its window flags. A failure is logged.
    bool open(const char* title, int width, int height, unsigned flags, const SurfaceFormat& format);

    SDL_Window* getWindow() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

} // namespace engine
