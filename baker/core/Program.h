#pragma once

#include "core/Files.h"

namespace baker {

/// How a program ended, and all that it printed, on its output and its errors alike.
struct ProgramResult {
    /// Zero if it exited with success.
    int status = 0;
    std::string output;
};

/// Runs a program found on the path with `words` as its arguments, in `folder`, with no input and no shell between.
/// Throws if it cannot be started.
ProgramResult runProgram(const std::vector<std::string>& words, const fs::path& folder);

} // namespace baker
