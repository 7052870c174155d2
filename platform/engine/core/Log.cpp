/*
 * Formats each message in the calling thread, then hands it under one lock to the sink, or to
 * standard error while none is set.
 */
#include "engine/core/Log.h"

#include "engine/core/Format.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex logMutex;
std::function<void(LogLevel, const std::string&)> logSink;

void write(LogLevel level, const std::string& line)
{
    // Held while the sink runs, so lines from several threads come one at a time. The mutex is not
    // recursive: a sink must neither log nor call `setLogSink`.
    const std::lock_guard lock(logMutex);
    if (logSink)
        logSink(level, line);
    else
        std::fprintf(stderr, "%s: %s\n", level == LogLevel::Error ? "error" : "info", line.c_str());
}

} // namespace

void logInfo(const char* pattern, ...)
{
    std::va_list arguments;
    va_start(arguments, pattern);
    write(LogLevel::Info, formatList(pattern, arguments));
    va_end(arguments);
}

void logError(const char* pattern, ...)
{
    std::va_list arguments;
    va_start(arguments, pattern);
    write(LogLevel::Error, formatList(pattern, arguments));
    va_end(arguments);
}

void setLogSink(std::function<void(LogLevel, const std::string&)> sink)
{
    const std::lock_guard lock(logMutex);
    logSink = std::move(sink);
}

} // namespace engine
