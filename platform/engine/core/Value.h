#pragma once

#include <string>
#include <variant>

namespace engine {

/// A small value of any plain kind, or none.
using Value = std::variant<std::monostate, bool, int, float, double, std::string>;

} // namespace engine
