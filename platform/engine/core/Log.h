#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Info, Error };

/// Notes something that a healthy run may do.
[[gnu::format(printf, 1, 2)]] void logInfo(const char* pattern, ...);
/// Reports a failure; name the file or object and the reason. A healthy run logs none.
[[gnu::format(printf, 1, 2)]] void logError(const char* pattern, ...);

/// Sends the lines to `sink`, from whichever thread logs them, instead of standard error. Null restores that.
void setLogSink(std::function<void(LogLevel, const std::string&)> sink);

} // namespace engine
