#pragma once

#include <string>

/// The game's folder among the user's data, by the XDG rules; empty when the user has no home.
std::string usersDataFolder();
