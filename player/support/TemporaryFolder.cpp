/*
 * Makes a uniquely named folder under the system's temporary path, writes files into it, and takes
 * the whole tree away on destruction.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "coral-clinic-XXXXXX")
{
    // mkdtemp fills in the X's in place and needs them last, so the separator is added afterwards.
    if (!::mkdtemp(path_.data()))
        throw std::runtime_error("cannot make " + path_);
    path_ += '/';
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string TemporaryFolder::write(const std::string& name, const std::string& bytes) const
{
    const fs::path file = path_ + name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}
