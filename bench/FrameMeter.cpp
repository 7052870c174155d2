#include "FrameMeter.h"

#include "AdapterScreen.h"
#include "GameApplication.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"

#include <GLES2/gl2.h>
#include <ctime>
#include <stdexcept>

using namespace engine;

namespace {

double milliseconds(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

} // namespace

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
    const double own = milliseconds(CLOCK_THREAD_CPUTIME_ID) - ownStart;
    glFinish();

    return {.ownMilliseconds = own,
            .wholeMilliseconds = milliseconds(CLOCK_MONOTONIC) - start,
            .processorMilliseconds = milliseconds(CLOCK_PROCESS_CPUTIME_ID) - processorStart,
            .drawCalls = renderer.getDrawCalls(),
            .textureBytes = Texture::getResidentBytes()};
}
