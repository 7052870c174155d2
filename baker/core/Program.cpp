#include "core/Program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace baker {
namespace {

/// Closes a descriptor when it goes.
struct Descriptor {
    int number = -1;
    ~Descriptor()
    {
        if (number >= 0)
            close(number);
    }
};

/// What the child does to its descriptors before it starts the program.
struct FileActions {
    posix_spawn_file_actions_t actions;
    FileActions() { posix_spawn_file_actions_init(&actions); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
};

std::runtime_error failure(const std::string& what, int error)
{
    return std::runtime_error(what + ": " + std::strerror(error));
}

} // namespace

// The baker holds much memory on many threads, and forking it to start a program would copy all of its page tables:
// posix_spawn starts the program without that copy. Every descriptor that the baker opens for itself is closed at
// exec, so a program never holds another's pipe open.
ProgramResult runProgram(const std::vector<std::string>& words, const fs::path& folder)
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw failure("cannot make a pipe for " + words.front(), errno);
    Descriptor reading{ends[0]};
    Descriptor writing{ends[1]};

    FileActions fileActions;
    posix_spawn_file_actions_t& actions = fileActions.actions;
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, writing.number, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, writing.number, STDERR_FILENO);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());

    std::vector<std::string> copies = words;
    std::vector<char*> arguments;
    for (std::string& word : copies)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    if (const int error = posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ))
        throw failure("cannot run " + words.front(), error);
    close(writing.number);
    writing.number = -1;

    ProgramResult result;
    char buffer[4096];
    for (ssize_t count; (count = read(reading.number, buffer, sizeof buffer)) != 0;) {
        if (count > 0)
            result.output.append(buffer, count);
        else if (errno != EINTR)
            break;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            throw failure("cannot wait for " + words.front(), errno);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

} // namespace baker
