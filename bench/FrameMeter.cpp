#include "FrameMeter.h"

#include "AdapterScreen.h"
#include "App/GameApplication.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <SDL.h>
#include <algorithm>
#include <array>
#include <cstring>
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

/// Calls one of the driver's entry points, and books its time as the driver's.
template <class Result = void, class... Arguments>
Result callDriver(void* entry, Arguments... arguments)
{
    struct Booking {
        double start = milliseconds(CLOCK_THREAD_CPUTIME_ID);
        ~Booking()
        {
            driverMilliseconds += milliseconds(CLOCK_THREAD_CPUTIME_ID) - start;
            ++driverCalls;
        }
    } booking;
    return reinterpret_cast<Result (*)(Arguments...)>(entry)(arguments...);
}

// Entry points that the engine asks the driver for by name: lending out vertex memory and taking it back.
void* mapEntry = nullptr;
void* flushEntry = nullptr;
void* unmapEntry = nullptr;

void* GL_APIENTRY mapBufferRange(GLenum target, GLintptr offset, GLsizeiptr length, GLbitfield access)
{
    return callDriver<void*>(mapEntry, target, offset, length, access);
}

void GL_APIENTRY flushMappedBufferRange(GLenum target, GLintptr offset, GLsizeiptr length)
{
    callDriver(flushEntry, target, offset, length);
}

GLboolean GL_APIENTRY unmapBuffer(GLenum target)
{
    return callDriver<GLboolean>(unmapEntry, target);
}

} // namespace

// A software driver copies vertices and textures, frees textures, compiles shaders and sets triangles up on the calling
// thread. These stand between it and the game, to tell that share from the game's own.

void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices)
{
    static void* const entry = dlsym(RTLD_NEXT, __func__);
    callDriver(entry, mode, count, type, indices);
}

void glBufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage)
{
    static void* const entry = dlsym(RTLD_NEXT, __func__);
    callDriver(entry, target, size, data, usage);
}

void glTexImage2D(GLenum target, GLint level, GLint storage, GLsizei width, GLsizei height, GLint border, GLenum format,
                  GLenum type, const void* pixels)
{
    static void* const entry = dlsym(RTLD_NEXT, __func__);
    callDriver(entry, target, level, storage, width, height, border, format, type, pixels);
}

void glTexSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
                     GLenum type, const void* pixels)
{
    static void* const entry = dlsym(RTLD_NEXT, __func__);
    callDriver(entry, target, level, x, y, width, height, format, type, pixels);
}

void glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void* pixels)
{
    static void* const entry = dlsym(RTLD_NEXT, __func__);
    callDriver(entry, x, y, width, height, format, type, pixels);
}

void glDeleteTextures(GLsizei count, const GLuint* textures)
{
    static void* const entry = dlsym(RTLD_NEXT, __func__);
    callDriver(entry, count, textures);
}

void* SDL_GL_GetProcAddress(const char* name)
{
    static void* const entry = dlsym(RTLD_NEXT, __func__);
    void* found = reinterpret_cast<void* (*)(const char*)>(entry)(name);
    const std::array<std::tuple<const char*, void*&, void*>, 3> wrapped{{
        {"glMapBufferRangeEXT", mapEntry, reinterpret_cast<void*>(&mapBufferRange)},
        {"glFlushMappedBufferRangeEXT", flushEntry, reinterpret_cast<void*>(&flushMappedBufferRange)},
        {"glUnmapBufferOES", unmapEntry, reinterpret_cast<void*>(&unmapBuffer)},
    }};
    for (const auto& [wrappedName, realEntry, wrapper] : wrapped) {
        if (found && std::strcmp(name, wrappedName) == 0) {
            realEntry = found;
            return wrapper;
        }
    }
    return found;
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
    const double waitStart = Texture::getDecodingWaitSeconds();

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
            .pictureWaitMilliseconds = (Texture::getDecodingWaitSeconds() - waitStart) * 1e3,
            .drawCalls = renderer.getDrawCalls(),
            .textureBytes = Texture::getResidentBytes()};
}
