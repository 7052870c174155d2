/*
 * Starts other programs and talks to them through pipes. `runProgram` gathers the output until it
 * ends and then waits for the program, while `Conversation` keeps a pipe open each way and trades
 * texts for answers that end in a mark. Both use `spawn`, which joins the child's output and
 * errors in one pipe. The baker must close its own copies of the child's pipe ends, or the end of
 * the output would never show.
 */
#include "core/Program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>

extern char** environ;

namespace baker {
namespace {

/// Closes a descriptor when it goes.
struct Descriptor {
    int number = -1;
    Descriptor() = default;
    explicit Descriptor(int number) : number(number) {}
    // The source is left with -1, so that a descriptor is closed once.
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        // The old descriptor moves into `other` and is closed when that goes. This is how
        // assigning `{}` closes at once.
        std::swap(number, other.number);
        return *this;
    }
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

pid_t spawn(const std::vector<std::string>& words, const fs::path& folder, int input, int output)
{
    FileActions fileActions;
    posix_spawn_file_actions_t& actions = fileActions.actions;
    // A negative `input` means none: the program finds the end of its input at once.
    if (input < 0)
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    else
        posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    // Copies made by `dup2` stay open at exec, unlike the pipe ends they come from.
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());

    // The baker ignores a broken pipe; the program should not.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    // The call wants writable, null-terminated strings. The pointers lead into `copies`, which
    // must not change until the program has started.
    std::vector<std::string> copies = words;
    std::vector<char*> arguments;
    for (std::string& word : copies)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    // The error is returned, not left in `errno`.
    const int error = posix_spawnp(&child, arguments.front(), &actions, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (error)
        throw failure("cannot run " + words.front(), error);
    return child;
}

std::pair<Descriptor, Descriptor> makePipe(const std::string& program)
{
    int ends[2];
    // The flag is set as the pipe is made; set later, it would leave a moment in which another
    // thread could start a program that inherits the pipe.
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw failure("cannot make a pipe for " + program, errno);
    return {Descriptor{ends[0]}, Descriptor{ends[1]}};
}

int waitFor(pid_t child, const std::string& program)
{
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            throw failure("cannot wait for " + program, errno);
    // A program killed by a signal gets a status as in a shell: signal 9 gives 137. So it is never
    // taken for success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

// The baker holds much memory on many threads, and forking it to start a program would copy all of its page tables:
// posix_spawn starts the program without that copy. Every descriptor that the baker opens for itself is closed at
// exec, so a program never holds another's pipe open.
ProgramResult runProgram(const std::vector<std::string>& words, const fs::path& folder)
{
    auto [reading, writing] = makePipe(words.front());
    const pid_t child = spawn(words, folder, -1, writing.number);
    // `read` reports the end only when no write end is open, so ours has to go before the loop.
    writing = {};

    ProgramResult result;
    char buffer[4096];
    for (ssize_t count; (count = read(reading.number, buffer, sizeof buffer)) != 0;) {
        if (count > 0)
            result.output.append(buffer, count);
        else if (errno != EINTR)
            break;
    }
    // Waiting comes after reading: a program that fills the pipe blocks until somebody reads, and
    // would never exit.
    result.status = waitFor(child, words.front());
    return result;
}

Conversation::Conversation(const std::vector<std::string>& words, const fs::path& folder) : program_(words.front())
{
    // Done once for the whole process. Writing to a program that has ended then fails with an
    // error instead of killing the baker.
    static const bool brokenPipesAreIgnored = std::signal(SIGPIPE, SIG_IGN) != SIG_ERR;
    (void)brokenPipesAreIgnored;
    auto [fromProgram, toUs] = makePipe(program_);
    auto [fromUs, toProgram] = makePipe(program_);
    child_ = spawn(words, folder, fromUs.number, toUs.number);
    // Taken out of their owners, these two ends outlive the constructor; the child's two ends are
    // closed as it returns. If `spawn` throws, all four are closed.
    input_ = std::exchange(toProgram.number, -1);
    output_ = std::exchange(fromProgram.number, -1);
}

Conversation::~Conversation()
{
    // The end of its input tells the program to finish. The output is closed before the wait too,
    // so that a program still printing gets a broken pipe instead of blocking on a full one.
    close(input_);
    close(output_);
    try {
        waitFor(child_, program_);
    } catch (const std::exception&) {
        // Nothing is left to do for a program that cannot be waited for.
    }
}

std::string Conversation::ask(const std::string& text, std::string_view mark)
{
    for (size_t sent = 0; sent < text.size();) {
        const ssize_t count = write(input_, text.data() + sent, text.size() - sent);
        if (count < 0 && errno != EINTR)
            throw failure(program_ + " has stopped listening", errno);
        // A write may take only part of the text, and an interrupted one counts as nothing sent.
        sent += std::max<ssize_t>(count, 0);
    }
    std::string answer;
    char buffer[4096];
    // The whole answer is tested, so a mark split over two reads is found. The program must print
    // nothing after the mark until it is asked again, since the mark has to come last.
    while (!answer.ends_with(mark)) {
        const ssize_t count = read(output_, buffer, sizeof buffer);
        if (count == 0)
            throw std::runtime_error(program_ + " has stopped: " + answer);
        if (count > 0)
            answer.append(buffer, count);
        else if (errno != EINTR)
            throw failure("cannot hear " + program_, errno);
    }
    answer.resize(answer.size() - mark.size());
    return answer;
}

} // namespace baker
