/*
 * Reads, writes and lists files, and checks the names of outputs before making their folders.
 */
#include "core/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace baker {

std::string readFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

void writeFile(const fs::path& path, std::string_view content)
{
    // A bare name such as "a.txt" has an empty parent path; the absolute path has a real one.
    fs::create_directories(fs::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushed before the test, since a failure to write the buffered rest would go unnoticed in
    // the destructor.
    if (!(file << content).flush())
        throw std::runtime_error("cannot write " + path.string());
}

std::vector<fs::path> listFiles(const fs::path& folder)
{
    std::vector<fs::path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(entry.path().lexically_relative(folder));
    // The file system lists entries in no fixed order.
    std::ranges::sort(files);
    return files;
}

fs::path outputPath(const fs::path& folder, const fs::path& name)
{
    // Normalizing shows where a name really leads: "a/../../b" becomes "../b" and is refused,
    // while "a/../b" becomes "b" and passes.
    if (name.empty() || name.is_absolute() || *name.lexically_normal().begin() == "..")
        throw std::runtime_error("\"" + name.string() + "\" is not a path inside the resources");
    const fs::path path = folder / name;
    fs::create_directories(path.parent_path());
    return path;
}

} // namespace baker
