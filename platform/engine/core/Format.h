#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

namespace engine {

/// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);
[[gnu::format(printf, 1, 0)]] std::string formatList(const char* pattern, std::va_list arguments);

/// The decimal number that the text starts with, or 0. A number too large for the type gives its limit.
int leadingInt(std::string_view text);

} // namespace engine
