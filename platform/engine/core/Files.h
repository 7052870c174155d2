#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The baked resources and the player's data folder. Safe on any thread once the folders are set.
namespace engine::files {

/// Sets the two folders, and makes the writable one if it is missing. The `Runtime` calls it.
void setFolders(const std::string& resources, const std::string& writable);
/// Takes the data folder for this run, when it can be read and no other copy of the game has it, and deletes what
/// the game's own cut-short writes left in it. Otherwise it logs why, and for the rest of the run nothing is saved in
/// it, so that no copy undoes what another saves: the game plays on with what it read. The `Runtime` calls it.
bool keepWritableFolder();
/// Leaves the data folder to the next copy that starts.
void releaseWritableFolder();

/// The folder for saved data, ending with a separator.
const std::string& writableFolder();
/// The full path of a resource. An absolute path stays as it is.
std::string resolve(std::string_view name);
/// The name of a file that lies in the same folder as `name`.
std::string sibling(std::string_view name, std::string_view otherFile);

/// False only when nothing is there: also true for what cannot be looked at.
bool exists(std::string_view name);
/// Whether a regular file is there that can be opened for reading. Logs why not, unless nothing is there.
bool canRead(std::string_view name);
/// The bytes of a resource or of the file at an absolute path. Anything but a regular file is refused. A failure is
/// logged.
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
/// that has returned true outlasts a power cut. Refused in a data folder that this run does not keep. A failure is
/// logged.
bool writeAtomically(const std::string& path, std::string_view bytes);
/// Writes a file that the user named, as any program does: into the regular file that is there, or one that it makes.
/// Anything else is refused, and nothing is renamed or replaced. A failure is logged.
bool writeInPlace(const std::string& path, std::string_view bytes);
/// Renames a damaged file to a name that is still free, so that a fresh one can take its place and nothing is lost.
/// Logs what became of it; false when it is still there.
bool moveAside(const std::string& path);

} // namespace engine::files
