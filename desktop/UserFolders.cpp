/*
 * Finds where the user's data goes, trying the environment first and the user database last.
 */
#include "UserFolders.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace {

/// As the shell finds it: from HOME, or else from the system's user database.
std::string homeFolder()
{
    // An empty HOME counts as unset.
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    constexpr std::size_t kUsualRoom = 16384;
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it has no limit to suggest.
    std::vector<char> room(suggested > 0 ? static_cast<std::size_t>(suggested) : kUsualRoom);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, room.data(), room.size(), &found) != 0 || !found || !found->pw_dir)
        return "";
    // `pw_dir` points into `room`, so it is copied into the result before the buffer goes.
    return found->pw_dir;
}

} // namespace

std::string usersDataFolder()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::string(data) + "/coral-clinic";
    const std::string home = homeFolder();
    return home.empty() ? "" : home + "/.local/share/coral-clinic";
}
