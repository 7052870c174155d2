#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The baked resources and the player's data folder. Safe on any thread once the folders are set.
namespace engine::files {

/// Sets the two folders, and makes the writable one if it is missing. The `Runtime` calls it.
void setFolders(const std::string& resources, const std::string& writable);

/// The folder for saved data, ending with a separator.
const std::string& writableFolder();
/// The full path of a resource. An absolute path stays as it is.
std::string resolve(std::string_view name);
/// The name of a file that lies in the same folder as `name`.
std::string sibling(std::string_view name, std::string_view otherFile);

bool exists(std::string_view name);
/// The bytes of a resource or of the file at an absolute path. A failure is logged.
std::optional<std::string> read(std::string_view name);
/// The first and the last bytes of a file. When it is no longer than both together, both hold all of it.
struct Ends {
    std::string head;
    std::string tail;
    bool whole = false;
};
/// Reads only the ends of a file, as `read` does. A failure is logged.
std::optional<Ends> readEnds(std::string_view name, std::size_t headBytes, std::size_t tailBytes);
/// Writes under a temporary name, syncs, renames and syncs the folder, so that the file is always whole and a save
/// that has returned true outlasts a power cut. A failure is logged.
bool writeAtomically(const std::string& path, std::string_view bytes);
/// Deletes what writes that were cut short left in the data folder. Call it before anything is written.
void removeUnfinishedWrites();
/// Renames a damaged file to a name that is still free, so that a fresh one can take its place and nothing is lost.
/// Logs what became of it; false when it is still there.
bool moveAside(const std::string& path);

} // namespace engine::files
