#pragma once

#include <map>
#include <string>
#include <string_view>

namespace baker {

using Variables = std::map<std::string, std::string, std::less<>>;

/// The text with each `${...}` replaced by its value. Throws on an unknown name or a malformed formula.
std::string substitute(std::string_view text, const Variables& variables);

/// Whether a comparison such as "3 < 4" or "left == left" holds. Throws if the text is not one.
bool holds(std::string_view comparison);

} // namespace baker
