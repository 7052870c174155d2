/*
 * Cuts, parses and prints text for the rest of the baker. Numbers go through `from_chars` and
 * `to_chars`, which ignore the locale, so the decimal point is a point on any machine. The strict
 * `parseNumber` does not skip spaces; `toNumber` trims first and throws instead of returning
 * nothing.
 */
#include "core/Text.h"

#include <fnmatch.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace baker {

std::string trim(std::string_view text)
{
    const size_t first = text.find_first_not_of(kSpaces);
    if (first == text.npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(kSpaces) - first + 1));
}

std::vector<std::string> split(std::string_view text, std::string_view separators)
{
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        // Without a further separator the piece runs to the end of the text, and `start` then
        // passes it and ends the loop.
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (std::string piece = trim(text.substr(start, end - start)); !piece.empty())
            pieces.push_back(std::move(piece));
        start = end + 1;
    }
    return pieces;
}

std::optional<double> parseNumber(std::string_view text)
{
    // `from_chars` does not accept a leading plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double number = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    // "12px" fails because parsing stops before the end; "inf" and "nan" do parse, and are refused
    // as not finite.
    if (failure != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

double toNumber(std::string_view text)
{
    if (const auto number = parseNumber(trim(text)))
        return *number;
    throw std::runtime_error(quote(text) + " is not a number");
}

std::vector<double> toNumbers(std::string_view text)
{
    std::vector<double> numbers;
    for (const std::string& piece : split(text, ", \t\r\n"))
        numbers.push_back(toNumber(piece));
    return numbers;
}

std::string toText(double number)
{
    // 1.23456 becomes 12345.6, then 12346, and prints as 1.2346; 2.0 prints as 2.
    constexpr double kPrecision = 10000;
    // Fixed notation can need 309 digits before the point.
    char digits[400];
    // Adding zero turns -0 into 0.
    const double rounded = std::round(number * kPrecision) / kPrecision + 0.0;
    return {digits, std::to_chars(digits, std::end(digits), rounded, std::chars_format::fixed).ptr};
}

std::string quote(std::string_view text)
{
    return '"' + std::string(text) + '"';
}

std::string escapeXml(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // Written by character code: "<" becomes "&#60;". The apostrophe is left alone, so
        // attributes must stand in double quotes.
        if (c == '<' || c == '>' || c == '&' || c == '"')
            escaped += "&#" + std::to_string(c) + ';';
        else
            escaped += c;
    }
    return escaped;
}

bool matches(const std::string& pattern, const std::string& name)
{
    // Without flags, wildcards match slashes too: "*.png" fits "a/b.png".
    return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
}

} // namespace baker
