#include "engine/core/Files.h"

#include "engine/core/Descriptor.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::files {
namespace {

std::string resourceRoot;
std::string writableRoot;

std::string asFolder(const std::string& path)
{
    std::error_code ignored;
    return (std::filesystem::absolute(path, ignored) / "").string();
}

/// Opens a regular file to read, or logs why not. Anything else is refused before a byte is read: a pipe would wait
/// for a writer for ever, and a device may never end.
Descriptor openToRead(const std::string& path, struct stat& status)
{
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file || ::fstat(file.get(), &status) != 0) {
        logError("%s: cannot be read: %s", path.c_str(), std::strerror(errno));
        return Descriptor();
    }
    if (!S_ISREG(status.st_mode)) {
        logError("%s: cannot be read, as it is not a regular file", path.c_str());
        return Descriptor();
    }
    return file;
}

/// Reads until the room is full or the file ends: the count read, or -1.
ssize_t readInto(int file, char* room, std::size_t size)
{
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t count = ::read(file, room + filled, size - filled);
        if (count == 0)
            break;
        if (count < 0 && errno != EINTR)
            return -1;
        filled += static_cast<std::size_t>(std::max<ssize_t>(count, 0));
    }
    return static_cast<ssize_t>(filled);
}

} // namespace

void setFolders(const std::string& resources, const std::string& writable)
{
    resourceRoot = asFolder(resources);
    writableRoot = asFolder(writable);

    std::error_code error;
    std::filesystem::create_directories(writable, error);
    if (error)
        logError("%s: cannot make the data folder: %s", writable.c_str(), error.message().c_str());
}

const std::string& writableFolder()
{
    return writableRoot;
}

std::string resolve(std::string_view name)
{
    return name.starts_with('/') ? std::string(name) : resourceRoot + std::string(name);
}

std::string sibling(std::string_view name, std::string_view otherFile)
{
    return std::string(name.substr(0, name.rfind('/') + 1)).append(otherFile);
}

bool exists(std::string_view name)
{
    struct stat status {};
    return ::stat(resolve(name).c_str(), &status) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

bool canRead(std::string_view name)
{
    const std::string path = resolve(name);
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 && (errno == ENOENT || errno == ENOTDIR))
        return false;
    return static_cast<bool>(openToRead(path, status));
}

std::optional<std::string> read(std::string_view name)
{
    const std::string path = resolve(name);
    struct stat status {};
    const Descriptor file = openToRead(path, status);
    if (!file)
        return std::nullopt;
    // Read in one go into room of the file's size, rather than into a string that grows and is copied as it does.
    std::string bytes(static_cast<std::size_t>(std::max<off_t>(status.st_size, 0)), '\0');
    ssize_t count = readInto(file.get(), bytes.data(), bytes.size());
    bytes.resize(static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    // What it has grown by meanwhile, if anything.
    char chunk[1 << 16];
    while (count >= 0 && (count = readInto(file.get(), chunk, sizeof chunk)) > 0)
        bytes.append(chunk, static_cast<std::size_t>(count));
    if (count < 0) {
        logError("%s: cannot be read: %s", path.c_str(), std::strerror(errno));
        return std::nullopt;
    }
    return bytes;
}

std::optional<Ends> readEnds(std::string_view name, std::size_t headBytes, std::size_t tailBytes)
{
    const std::string path = resolve(name);
    // Each end is read where it lies, without a stream's buffer and seeks: screens measure many files as they are made.
    struct stat status {};
    const Descriptor file = openToRead(path, status);
    if (!file)
        return std::nullopt;
    const auto size = static_cast<std::size_t>(status.st_size);
    if (size <= headBytes + tailBytes) {
        auto bytes = read(name);
        return bytes ? std::optional(Ends{*bytes, *bytes, true}) : std::nullopt;
    }

    Ends ends{std::string(headBytes, '\0'), std::string(tailBytes, '\0')};
    const auto readAt = [&](std::string& bytes, std::size_t offset) {
        return ::pread(file.get(), bytes.data(), bytes.size(), static_cast<off_t>(offset)) ==
               static_cast<ssize_t>(bytes.size());
    };
    if (!readAt(ends.head, 0) || !readAt(ends.tail, size - tailBytes)) {
        logError("%s: cannot be read: %s", path.c_str(), std::strerror(errno));
        return std::nullopt;
    }
    return ends;
}

bool writeInPlace(const std::string& path, std::string_view bytes)
{
    const auto isRegular = [](const struct stat& status) { return S_ISREG(status.st_mode); };
    const auto refuse = [&] {
        logError("%s: is not written, as it is not a regular file", path.c_str());
        return false;
    };
    // Looked at before it is opened, as opening a device or a pipe may already do something.
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && !isRegular(status))
        return refuse();
    const Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
    if (file && ::fstat(file.get(), &status) == 0 && !isRegular(status))
        return refuse();
    if (!file || ::ftruncate(file.get(), 0) != 0 || !file.writeAll(bytes)) {
        logError("%s: cannot be written: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

bool moveAside(const std::string& path)
{
    std::string aside = path + ".damaged";
    for (int number = 2; exists(aside); ++number)
        aside = path + ".damaged" + std::to_string(number);

    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        logError("%s: is damaged and cannot be moved aside: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    logError("%s: is damaged and was moved to %s", path.c_str(), aside.c_str());
    return true;
}

} // namespace engine::files
