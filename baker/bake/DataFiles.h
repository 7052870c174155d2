#pragma once

#include "core/Bakery.h"

namespace baker {

/// A file that is copied as it is.
struct DataFile {
    fs::path source;
    /// Its path in the resources.
    fs::path name;
};

/// Everything under a folder called "files".
std::vector<DataFile> findDataFiles(const fs::path& assets);

/// The installed typefaces, under the names that the game loads.
std::vector<DataFile> typefaces();

/// Adds the job that copies a file.
void addCopyJob(const DataFile& file, Bakery& bakery);

/// The picture files or frames that a data file names. Throws if it is JSON or XML that does not parse.
std::vector<std::string> picturesNamedIn(const fs::path& file);

} // namespace baker
