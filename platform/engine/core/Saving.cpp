#include "engine/core/Descriptor.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

// Saving in the data folder: whole files, by one copy of the game at a time.
namespace engine::files {
namespace {

/// A file is written under a hidden name of the game's own until it is whole: no file of the user's bears it, so the
/// clean-up at the start takes only what the game's own cut-short writes left.
constexpr std::string_view kUnfinishedEnd = ".coral-clinic-unfinished";

std::string unfinishedName(const std::string& path)
{
    const std::size_t name = path.rfind('/') + 1;
    return path.substr(0, name) + '.' + path.substr(name) + std::string(kUnfinishedEnd);
}

bool isUnfinishedName(std::string_view name)
{
    return name.starts_with('.') && name.ends_with(kUnfinishedEnd);
}

/// Whether this run keeps the data folder, and the descriptor that holds its lock.
enum class Keeping { NotAsked, Kept, Refused };
Keeping keeping = Keeping::NotAsked;
int folderLock = -1;

/// Writes a file that is new: whatever lay under the name before was a leftover of the game's own.
bool writeNewAndSync(const std::string& path, std::string_view bytes)
{
    ::unlink(path.c_str());
    const Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    return file && file.writeAll(bytes) && ::fsync(file.get()) == 0;
}

bool isInWritableFolder(const std::string& path)
{
    return path.starts_with(writableFolder());
}

/// A rename is kept only once the folder that holds it is synced.
bool syncFolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const Descriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return descriptor && ::fsync(descriptor.get()) == 0;
}

/// Deletes what the game's own writes that were cut short left in the data folder, and nothing else.
void removeUnfinishedWrites()
{
    std::error_code error;
    for (std::filesystem::directory_iterator entry(writableFolder(), error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code vanished;
        if (isUnfinishedName(entry->path().filename().string()) &&
            entry->symlink_status(vanished).type() == std::filesystem::file_type::regular &&
            !std::filesystem::remove(entry->path(), vanished) && vanished)
            logError("%s: is left from an unfinished write and cannot be removed: %s", entry->path().c_str(),
                     vanished.message().c_str());
    }
}

/// Logs why the folder is not kept, and that nothing will be saved in it.
bool refuseFolder(const char* reason)
{
    logError("%s: %s; this copy of the game plays on, but saves nothing", writableFolder().c_str(), reason);
    keeping = Keeping::Refused;
    return false;
}

} // namespace

bool keepWritableFolder()
{
    releaseWritableFolder();
    folderLock = ::open(writableFolder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderLock < 0)
        return refuseFolder((std::string("the data folder cannot be read: ") + std::strerror(errno)).c_str());
    // A lock that lasts as long as the descriptor, and goes with the process however it ends. Where the system has no
    // locks, the game saves as though it were alone.
    if (::flock(folderLock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return refuseFolder("another copy of the game is playing on this data folder, and keeps what it saves");
    keeping = Keeping::Kept;
    removeUnfinishedWrites();
    return true;
}

void releaseWritableFolder()
{
    if (folderLock >= 0)
        ::close(folderLock);
    folderLock = -1;
    keeping = Keeping::NotAsked;
}

bool writeAtomically(const std::string& path, std::string_view bytes)
{
    if (keeping == Keeping::Refused && isInWritableFolder(path)) {
        logInfo("%s: is not saved, as this run keeps nothing in the data folder", path.c_str());
        return false;
    }
    const std::string temporary = unfinishedName(path);
    if (!writeNewAndSync(temporary, bytes) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        logError("%s: cannot be written: %s", path.c_str(), std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    if (!syncFolderOf(path)) {
        logError("%s: was written, but its folder cannot be synced: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

} // namespace engine::files
