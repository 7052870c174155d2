#pragma once

#include <string>
#include <vector>

/// The screens that a run can start at, for developers and tests.
std::vector<std::string> startScreenNames();

/// Shows that screen in place of the launched game's first one, with all that its usual predecessor would have loaded.
/// False when there is no such screen or it cannot be made, which is logged.
bool startAtScreen(const std::string& name);
