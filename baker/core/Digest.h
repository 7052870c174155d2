#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace baker {

/// A hash of the parts, in order, as hexadecimal digits: the name of whatever is made from exactly these parts.
std::string digest(std::initializer_list<std::string_view> parts);

} // namespace baker
