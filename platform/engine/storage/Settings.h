#pragma once

#include "engine/core/Service.h"

#include <map>
#include <string>

namespace engine {

/// A text for each key, kept between runs in "settings.json" in the data folder. The file is read once and replaced
/// whole by every change. When it cannot be saved, the values still hold for this run. A damaged file is moved aside,
/// and whatever texts could be read from it stay.
class Settings : public Service<Settings> {
public:
    Settings();

    /// Empty for a key that was never set.
    std::string getString(const std::string& key) const;
    /// Sets a UTF-8 text and saves at once, or when the last `Batch` goes. A failed save is logged, and the next set
    /// tries again.
    void setString(const std::string& key, const std::string& value);

    /// While one lives, the sets wait, and when the last one goes they are saved together: the file holds all of them
    /// or none.
    class Batch {
    public:
        Batch() { ++get().batches_; }
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

private:
    bool load();
    void save() const;

    std::string path_;
    std::map<std::string, std::string> values_;
    bool mayReplaceFile_; // False while the file holds something that has not been read.
    int batches_ = 0;
    bool unsaved_ = false;
};

} // namespace engine
