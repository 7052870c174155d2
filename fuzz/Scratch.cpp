/*
 * Makes a temporary folder, points the engine's file folders at it and silences the log, then
 * removes it all on destruction.
 */
#include "Scratch.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

Scratch::Scratch()
{
    // mkdtemp writes the real name over the X's, so it needs a string it may change.
    std::string pattern = (fs::temp_directory_path() / "coral-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a folder for the inputs");
    folder_ = pattern + '/';
    engine::files::setFolders(folder_, folder_);
    engine::setLogSink([](engine::LogLevel, const std::string&) {});
}

Scratch::~Scratch()
{
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

std::string Scratch::write(const std::string& name, const std::uint8_t* data, std::size_t size) const
{
    const std::string path = folder_ + name;
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

void Scratch::clear() const
{
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_))
        fs::remove_all(entry.path());
}
