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

/// A program that answers what it is sent, running in `folder` until this is dropped, which ends its input and waits
/// for it. Not for two threads at once.
class Conversation {
public:
    Conversation(const std::vector<std::string>& words, const fs::path& folder);
    ~Conversation();
    Conversation(const Conversation&) = delete;
    Conversation& operator=(const Conversation&) = delete;

    /// Sends `text`, and returns all that the program printed, on its output and its errors alike, until it printed
    /// `mark`. Throws if it stops before.
    std::string ask(const std::string& text, std::string_view mark);

private:
    std::string program_;
    int child_ = -1;
    int input_ = -1;
    int output_ = -1;
};

} // namespace baker
