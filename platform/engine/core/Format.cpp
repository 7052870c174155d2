/*
 * Sizes printf output with a dry run before writing it, and parses a leading number within the
 * limits of `int`.
 */
#include "engine/core/Format.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace engine {

std::string formatList(const char* pattern, std::va_list arguments)
{
    std::va_list measured;
    // Measuring uses up a list, so it gets a copy and `arguments` is still fresh for the real
    // print.
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, pattern, measured);
    va_end(measured);

    std::string text(std::max(length, 0), '\0');
    // The extra byte is the terminating null, which lands on the string's own.
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

std::string format(const char* pattern, ...)
{
    std::va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

int leadingInt(std::string_view text)
{
    const long long number = std::strtoll(std::string(text).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
}

} // namespace engine
