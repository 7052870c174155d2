#pragma once

#include "engine/core/Object.h"
#include "engine/core/Service.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

struct ArmatureData;

/// The armatures of the loaded files, by name. When two files use one name, the file loaded last owns it.
class ArmatureLibrary : public Service<ArmatureLibrary> {
public:
    /// Reads a file with its sheets. A failure is logged. A file that is already loaded only takes its names back.
    bool load(const std::string& file);
    /// Reads and decodes on other threads. `done` (which may be null) runs once, in a later frame, also on failure.
    /// The load is abandoned if `owner` is destroyed by then. A null owner never is.
    void loadAsync(Object* owner, const std::string& file, std::function<void()> done);
    /// Forgets a file and the names that it still owns. Living armatures keep their data.
    void drop(const std::string& file);

    bool has(const std::string& name) const { return byName_.contains(name); }
    /// Null for an unknown name.
    std::shared_ptr<const ArmatureData> find(const std::string& name) const;

private:
    struct Reading;

    bool add(const std::string& file, Reading& reading);
    void claimNames(const std::string& file);

    std::map<std::string, std::vector<std::shared_ptr<const ArmatureData>>> byFile_;
    std::map<std::string, std::shared_ptr<const ArmatureData>> byName_;
};

} // namespace engine
