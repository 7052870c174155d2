#pragma once

#include "engine/core/Service.h"
#include "engine/render/Sheet.h"

namespace engine {

/// The frames of all sheets added so far, by name. A name that is already cached keeps its picture.
class SpriteFrameCache : public Service<SpriteFrameCache> {
public:
    /// Adds the frames of a sheet file. A failure is logged.
    bool addSheet(const std::string& file);
    /// Decodes the sheet's image on another thread. `done` (which may be null) runs once, in a later frame, also on
    /// failure, but not if `owner` is destroyed by then. A null owner never is.
    void addSheetAsync(Object* owner, const std::string& file, std::function<void()> done);
    /// Starts decoding a sheet's image, so that it is ready when the sheet is added.
    static void preloadSheet(const std::string& file);

    bool has(const std::string& name) const { return frames_.contains(name); }
    /// An unknown name is logged and gives null.
    SpriteFrame* getFrame(const std::string& name) const;

private:
    /// The image of a sheet whose frames have all been added, if it is one.
    const std::string* findAddedSheet(const std::string& file) const;

    FrameMap frames_;
    /// The image of each sheet added so far, by the sheet's file: adding one again only loads its image, since every
    /// name it holds is cached by then.
    std::unordered_map<std::string, std::string> addedSheets_;
};

} // namespace engine
