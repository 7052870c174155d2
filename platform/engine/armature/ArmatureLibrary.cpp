/*
 * Loads armature files with their sheets and hands out the armatures by name. Both ways of loading
 * fill a Reading and pass it to add, which binds the displays to their frames and then puts the
 * result into the two maps. byFile_ holds all armatures of a file, and byName_ the one that owns a
 * name at present. The data is const and shared once stored, so whoever holds it can outlast the
 * file's entry.
 */
#include "engine/armature/ArmatureLibrary.h"

#include "engine/armature/ArmatureData.h"
#include "engine/core/BackgroundLoader.h"
#include "engine/core/Log.h"
#include "engine/render/Sheet.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// A single missing frame rejects the file; add has stored nothing by then.
bool bindFrames(ArmatureData& armature, const FrameMap& frames, const std::string& file)
{
    for (BoneData& bone : armature.bones) {
        for (DisplayData& display : bone.displays) {
            if (display.frameName.empty())
                continue;
            const auto found = frames.find(display.frameName);
            if (found == frames.end()) {
                logError("%s: its sheets have no frame \"%s\"", file.c_str(), display.frameName.c_str());
                return false;
            }
            display.frame = found->second;
        }
    }
    return true;
}

} // namespace

/// The part of loading that any thread can do.
struct ArmatureLibrary::Reading {
    void read(const std::string& file)
    {
        contents = readArmatureFile(file);
        // The condition tests contents before it reads the sheets, so the loop ends once a failed
        // sheet has reset them.
        for (std::size_t i = 0; contents && i < contents->sheets.size(); ++i) {
            if (auto sheet = Sheet::read(contents->sheets[i]))
                sheets.push_back(std::move(*sheet));
            else
                contents.reset();
        }
    }

    /// Empty after a failure.
    std::optional<ArmatureFile> contents;
    std::vector<Sheet> sheets;
};

bool ArmatureLibrary::load(const std::string& file)
{
    if (byFile_.contains(file)) {
        claimNames(file);
        return true;
    }
    Reading reading;
    reading.read(file);
    return add(file, reading);
}

void ArmatureLibrary::loadAsync(Object* owner, const std::string& file, std::function<void()> done)
{
    const auto reading = std::make_shared<Reading>();
    // An abandoned load neither stores its armatures nor calls done. The captured owner is only
    // compared with null; the weak reference tells whether it still lives.
    const auto finish = [=, this, watched = Weak(owner)] {
        if (owner && !watched.get())
            return;
        // The result is not needed, as done runs after a failure too. There is no check for a
        // loaded file as in load, so this replaces one with what was read.
        add(file, *reading);
        if (done)
            done();
    };
    const auto loadImages = [=] {
        for (const Sheet& sheet : reading->sheets) {
            // A missing image clears the contents, which add then takes for a failure.
            TextureCache::get().loadAsync(nullptr, sheet.imageFile, [reading](const Texture* texture) {
                if (!texture)
                    reading->contents.reset();
            });
        }
        // Loads finish in the order of submission, so this one follows the images.
        BackgroundLoader::get().submit(nullptr, finish);
    };
    BackgroundLoader::get().submit([=] { reading->read(file); }, loadImages);
}

bool ArmatureLibrary::add(const std::string& file, Reading& reading)
{
    FrameMap frames;
    if (!reading.contents ||
        !std::ranges::all_of(reading.sheets, [&frames](const Sheet& sheet) { return sheet.addFramesTo(frames); }))
        return false;

    std::vector<std::shared_ptr<const ArmatureData>> armatures;
    for (ArmatureData& armature : reading.contents->armatures) {
        if (!bindFrames(armature, frames, file))
            return false;
        armatures.push_back(std::make_shared<const ArmatureData>(std::move(armature)));
    }
    // Whatever can reject the file has been checked above, so a failed reload leaves the earlier
    // version in place. Dropping that version also removes names that the new one no longer has.
    drop(file);
    byFile_[file] = std::move(armatures);
    claimNames(file);
    return true;
}

// The file must be in byFile_, or the lookup would add an empty entry for it.
void ArmatureLibrary::claimNames(const std::string& file)
{
    for (const auto& armature : byFile_[file])
        byName_[armature->name] = armature;
}

void ArmatureLibrary::drop(const std::string& file)
{
    // Extracting the entry keeps the armatures, and with them the names used below, alive until
    // the end.
    const auto loaded = byFile_.extract(file);
    if (!loaded)
        return;
    for (const auto& armature : loaded.mapped()) {
        // Comparing the pointers spares a name that another file has taken since. An erased name
        // does not fall back to an earlier file that also has it until that file is loaded again.
        if (find(armature->name) == armature)
            byName_.erase(armature->name);
    }
}

std::shared_ptr<const ArmatureData> ArmatureLibrary::find(const std::string& name) const
{
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

} // namespace engine
