#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

namespace fs = std::filesystem;

/// The whole of a file. Throws if it cannot be read.
std::string readFile(const fs::path& path);

/// Writes a file, making its folders. Throws if it cannot be written.
void writeFile(const fs::path& path, std::string_view content);

/// Every file under a folder, as sorted paths from that folder; none if the folder is missing.
std::vector<fs::path> listFiles(const fs::path& folder);

/// `folder / name` with its parent folders made. Throws if `name` would lead out of `folder`.
fs::path outputPath(const fs::path& folder, const fs::path& name);

} // namespace baker
