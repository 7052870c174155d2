#include "FrameMeter.h"

#include "AdapterScreen.h"
#include "GameApplication.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"

#include <GLES2/gl2.h>
#include <ctime>
#include <dlfcn.h>
#include <stdexcept>

using namespace engine;

namespace {

double milliseconds(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// A software driver compiles shaders and sorts triangles into screen tiles on the calling thread.
double rasteriserMilliseconds = 0;

} // namespace

/// Stands between the game and the driver, to tell the rasteriser's share of the game's thread from the game's own.
void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices)
{
    static const auto driver = reinterpret_cast<decltype(&glDrawElements)>(dlsym(RTLD_NEXT, "glDrawElements"));
    const double start = milliseconds(CLOCK_THREAD_CPUTIME_ID);
    driver(mode, count, type, indices);
    rasteriserMilliseconds += milliseconds(CLOCK_THREAD_CPUTIME_ID) - start;
}

FrameMeter::FrameMeter()
{
    if (!Context::ensure() ||
        !context_.open("", static_cast<int>(kDesignSize.width), static_cast<int>(kDesignSize.height), 0,
                       GameApplication().getSurfaceFormat()))
        throw std::runtime_error("there is nothing to draw with");
}

const char* FrameMeter::rasteriser()
{
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

FrameCost FrameMeter::playFrame() const
{
    const double processorStart = milliseconds(CLOCK_PROCESS_CPUTIME_ID);
    const double start = milliseconds(CLOCK_MONOTONIC);
    const double ownStart = milliseconds(CLOCK_THREAD_CPUTIME_ID);

    Director::get().step();
    Renderer& renderer = Renderer::get();
    renderer.drawOn({.viewport = {{}, kDesignSize}, .points = View::get().getSize()}, kBlack,
                    [&] { renderer.drawScene(); });
    const double own = milliseconds(CLOCK_THREAD_CPUTIME_ID) - ownStart - std::exchange(rasteriserMilliseconds, 0);
    glFinish();

    return {.ownMilliseconds = own,
            .wholeMilliseconds = milliseconds(CLOCK_MONOTONIC) - start,
            .processorMilliseconds = milliseconds(CLOCK_PROCESS_CPUTIME_ID) - processorStart,
            .drawCalls = renderer.getDrawCalls(),
            .textureBytes = Texture::getResidentBytes()};
}
