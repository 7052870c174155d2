#include "engine/core/Files.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::files {
namespace {

std::string resourceRoot;
std::string writableRoot;
/// What a file is written under until it is whole.
constexpr std::string_view kUnfinished = ".tmp";

struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Closer>;

std::string asFolder(const std::string& path)
{
    std::error_code ignored;
    return (std::filesystem::absolute(path, ignored) / "").string();
}

bool writeAndSync(const std::string& path, std::string_view bytes)
{
    const File file(std::fopen(path.c_str(), "wb"));
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && ::fsync(fileno(file.get())) == 0;
}

/// A rename is kept only once the folder that holds it is synced.
bool syncFolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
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
    return ::access(resolve(name).c_str(), F_OK) == 0;
}

std::optional<std::string> read(std::string_view name)
{
    const std::string path = resolve(name);
    const File file(std::fopen(path.c_str(), "rb"));
    std::string bytes;
    if (file) {
        // Read in one go into room of the file's size, rather than into a string that grows and is copied as it does.
        struct stat status {};
        if (::fstat(fileno(file.get()), &status) == 0 && status.st_size > 0)
            bytes.resize(static_cast<std::size_t>(status.st_size));
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
        // What it has grown by meanwhile, if anything.
        char chunk[1 << 16];
        while (const std::size_t count = std::fread(chunk, 1, sizeof chunk, file.get()))
            bytes.append(chunk, count);
    }
    if (!file || std::ferror(file.get())) {
        logError("%s: cannot be read: %s", path.c_str(), std::strerror(errno));
        return std::nullopt;
    }
    return bytes;
}

std::optional<Ends> readEnds(std::string_view name, std::size_t headBytes, std::size_t tailBytes)
{
    const std::string path = resolve(name);
    // Each end is read where it lies, without a stream's buffer and seeks: screens measure many files as they are made.
    struct Descriptor {
        int value;
        ~Descriptor()
        {
            if (value >= 0)
                ::close(value);
        }
    } const file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    struct stat status {};
    const bool known = file.value >= 0 && ::fstat(file.value, &status) == 0;
    const auto size = known ? static_cast<std::size_t>(status.st_size) : 0;
    if (known && size <= headBytes + tailBytes) {
        auto bytes = read(name);
        return bytes ? std::optional(Ends{*bytes, *bytes, true}) : std::nullopt;
    }

    Ends ends{std::string(headBytes, '\0'), std::string(tailBytes, '\0')};
    const auto readAt = [&](std::string& bytes, std::size_t offset) {
        return ::pread(file.value, bytes.data(), bytes.size(), static_cast<off_t>(offset)) ==
               static_cast<ssize_t>(bytes.size());
    };
    if (!known || !readAt(ends.head, 0) || !readAt(ends.tail, size - tailBytes)) {
        logError("%s: cannot be read: %s", path.c_str(), std::strerror(errno));
        return std::nullopt;
    }
    return ends;
}

bool writeAtomically(const std::string& path, std::string_view bytes)
{
    const std::string temporary = path + std::string(kUnfinished);
    if (!writeAndSync(temporary, bytes) || std::rename(temporary.c_str(), path.c_str()) != 0) {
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

void removeUnfinishedWrites()
{
    std::error_code error;
    for (std::filesystem::directory_iterator entry(writableRoot, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code vanished;
        if (entry->path().filename().string().ends_with(kUnfinished) && entry->is_regular_file(vanished) &&
            !std::filesystem::remove(entry->path(), vanished) && vanished)
            logError("%s: is left from an unfinished write and cannot be removed: %s", entry->path().c_str(),
                     vanished.message().c_str());
    }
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
