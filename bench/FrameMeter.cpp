#include "FrameMeter.h"

#include "AdapterScreen.h"
#include "GameApplication.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <array>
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

/// Reading a thread's processor time is a call into the kernel, of about a microsecond here, and a frame reads it twice
/// for each call of the driver. About one reading's cost of each pair falls outside the driver's share, so that much is
/// taken off the game's again: the median of a few thousand readings in a row.
double readingMilliseconds()
{
    constexpr int kRounds = 9;
    constexpr int kReadings = 500;
    std::array<double, kRounds> costs;
    for (double& cost : costs) {
        const double start = milliseconds(CLOCK_THREAD_CPUTIME_ID);
        for (int reading = 1; reading < kReadings; ++reading)
            milliseconds(CLOCK_THREAD_CPUTIME_ID);
        cost = (milliseconds(CLOCK_THREAD_CPUTIME_ID) - start) / kReadings;
    }
    std::ranges::sort(costs);
    return costs[kRounds / 2];
}

/// What the driver has taken of the game's thread in this frame, and in how many calls.
double driverMilliseconds = 0;
int driverCalls = 0;

template <class... Arguments>
void callDriver(void*& entry, const char* name, Arguments... arguments)
{
    if (!entry)
        entry = dlsym(RTLD_NEXT, name);
    const double start = milliseconds(CLOCK_THREAD_CPUTIME_ID);
    reinterpret_cast<void (*)(Arguments...)>(entry)(arguments...);
    driverMilliseconds += milliseconds(CLOCK_THREAD_CPUTIME_ID) - start;
    ++driverCalls;
}

} // namespace

// A software driver copies vertices and textures, frees textures, compiles shaders and sets triangles up on the calling
// thread. These stand between it and the game, to tell that share from the game's own.

void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices)
{
    static void* entry = nullptr;
    callDriver(entry, __func__, mode, count, type, indices);
}

void glBufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage)
{
    static void* entry = nullptr;
    callDriver(entry, __func__, target, size, data, usage);
}

void glTexImage2D(GLenum target, GLint level, GLint storage, GLsizei width, GLsizei height, GLint border, GLenum format,
                  GLenum type, const void* pixels)
{
    static void* entry = nullptr;
    callDriver(entry, __func__, target, level, storage, width, height, border, format, type, pixels);
}

void glTexSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
                     GLenum type, const void* pixels)
{
    static void* entry = nullptr;
    callDriver(entry, __func__, target, level, x, y, width, height, format, type, pixels);
}

void glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void* pixels)
{
    static void* entry = nullptr;
    callDriver(entry, __func__, x, y, width, height, format, type, pixels);
}

void glDeleteTextures(GLsizei count, const GLuint* textures)
{
    static void* entry = nullptr;
    callDriver(entry, __func__, count, textures);
}

FrameMeter::FrameMeter() : readingMilliseconds_(readingMilliseconds())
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
    // The frame's own two readings count as one more pair.
    const double meter = (std::exchange(driverCalls, 0) + 1) * readingMilliseconds_;
    const double own = milliseconds(CLOCK_THREAD_CPUTIME_ID) - ownStart - std::exchange(driverMilliseconds, 0) - meter;
    glFinish();

    return {.ownMilliseconds = own,
            .wholeMilliseconds = milliseconds(CLOCK_MONOTONIC) - start,
            .processorMilliseconds = milliseconds(CLOCK_PROCESS_CPUTIME_ID) - processorStart,
            .drawCalls = renderer.getDrawCalls(),
            .textureBytes = Texture::getResidentBytes()};
}
