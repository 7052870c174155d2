#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

constexpr std::string_view kSpaces = " \t\r\n";

/// The text without the white space at its ends.
std::string trim(std::string_view text);

/// The trimmed, non-empty pieces between any of the separators.
std::vector<std::string> split(std::string_view text, std::string_view separators);

/// The number that the whole text spells, if it spells one.
std::optional<double> parseNumber(std::string_view text);

/// The number that the whole text spells. Throws if it spells none.
double toNumber(std::string_view text);

/// The numbers of a list separated by spaces or commas. Throws if a piece is not a number.
std::vector<double> toNumbers(std::string_view text);

/// A number with at most four decimals and no trailing zeros.
std::string toText(double number);

/// The text in double quotes, for messages.
std::string quote(std::string_view text);

/// The text made safe for XML content and attributes.
std::string escapeXml(std::string_view text);

/// Whether a name fits a pattern with the shell's wildcards.
bool matches(const std::string& pattern, const std::string& name);

} // namespace baker
