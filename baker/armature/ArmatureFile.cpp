/*
 * Makes each armature file: JSON that describes the armatures, with the sheets of their pictures
 * beside it. ArmatureFile::add builds the JSON in memory and records a render job for each
 * picture, by density and frame name. addJobs then hands those to the bakery and adds one job that
 * packs the sheets and completes the JSON through write. All armatures of a file have to be added
 * before addJobs, because its job works on a copy of the object.
 */
#include "armature/ArmatureFile.h"

#include "core/Digest.h"
#include "core/Text.h"
#include "picture/Atlas.h"

#include <nlohmann/json.hpp>

namespace baker {
namespace {

using Json = nlohmann::ordered_json;

// This goes into the digest of every armature file. The digest does not see how write lays out its
// output, so a change there needs a new revision to show.
constexpr std::string_view kRevision = "armature 5";
constexpr size_t kFrameNameLength = 12;

/// Without the noise of the last binary digits.
double tidy(double number)
{
    constexpr double kPrecision = 1e6;
    // Rounds to six decimals, so 0.30000000000000004 becomes 0.3. Adding 0.0 turns a negative zero
    // into a plain one, which would otherwise be written as -0.0.
    return std::round(number * kPrecision) / kPrecision + 0.0;
}

Json anchorOf(const Box& box, Point pivot)
{
    // The pivot as fractions of the box, with y counted from the bottom. For a box at (10, 20) of
    // 40 by 80 and a pivot at (20, 40), x is 10 / 40 = 0.25 and y is 1 - 20 / 80 = 0.75. A pivot
    // outside the box gives values below 0 or above 1.
    return {tidy((pivot.x - box.x) / box.width), tidy(1 - (pivot.y - box.y) / box.height)};
}

Json movementJson(const Movement& movement)
{
    Json json = {{"name", movement.name},
                 {"frames", movement.frames},
                 {"loop", movement.loops},
                 {"tracks", Json::object()},
                 {"events", Json::array()}};
    // The maps fix the order by bone, channel and frame, so the same keys give the same text, and
    // so the same digest, in whatever order the source sets them.
    for (const auto& [bone, track] : movement.tracks) {
        for (const auto& [name, channel] : track) {
            for (const auto& [frame, key] : channel) {
                // An entry is frame and value, with the ease as a third item only if one is named.
                // The armature has y down and the file has it up, so y=5 on frame 10 is written as
                // 10 and -5.
                Json entry = {frame, tidy(name == "y" ? -key.value : key.value)};
                if (!key.ease.empty())
                    entry.push_back(key.ease);
                json["tracks"][bone][name].push_back(std::move(entry));
            }
        }
    }
    for (const Event& event : movement.events)
        json["events"].push_back({{"frame", event.frame}, {"bone", event.bone}, {"name", event.name}});
    return json;
}

/// The armatures of one file. All but the anchors of the pictures is known before anything is rendered.
class ArmatureFile {
public:
    void add(const Armature& armature, const std::string& name)
    {
        // The check throws before anything is changed, so the armatures added earlier stay intact.
        for (const Json& other : armatures_)
            if (other["name"] == name)
                throw Error(armature.source, "the file has two armatures " + quote(name));
        // The first armature added stands for the whole file wherever the job has to name a
        // source.
        if (source_.empty())
            source_ = armature.source;
        Json json = {{"name", name}, {"bones", Json::array()}, {"movements", Json::array()}};
        for (const Bone& bone : armature.bones)
            json["bones"].push_back(boneJson(bone, armature));
        for (const Movement& movement : armature.movements)
            json["movements"].push_back(movementJson(movement));
        armatures_.push_back(std::move(json));
    }

    void addJobs(const std::string& file, Bakery& bakery) const
    {
        std::vector<Job> renderJobs;
        for (const auto& [density, frames] : framesByDensity_) {
            for (const auto& [name, job] : frames) {
                bakery.prepare(job);
                renderJobs.push_back(job);
            }
        }
        // The dump still holds pivots in place of the pictures' anchors. It also holds the frame
        // names, which are cut from the render keys, so a change in that part of a key changes the
        // digest.
        bakery.add({source_, digest({kRevision, file, armatures_.dump()}),
                    [*this, file, &bakery](const fs::path& folder) { write(outputPath(folder, file), bakery); },
                    packingCost(renderJobs)});
    }

private:
    Json boneJson(const Bone& bone, const Armature& armature)
    {
        Json json = {{"name", bone.name}};
        Point origin;
        if (!bone.parent.empty()) {
            json["parent"] = bone.parent;
            origin = armature.findBone(bone.parent)->pivot;
        }
        // The position is relative to the parent's pivot, or to (0, 0) for a root, with y turned
        // up. A bone at (110, 170) under a parent at (100, 200) gets (10, 30). The parent lookup
        // above relies on readArmature having refused unknown parents.
        json["position"] = {tidy(bone.pivot.x - origin.x), tidy(origin.y - bone.pivot.y)};
        json["shown"] = bone.shown;
        json["displays"] = Json::array();
        for (const Display& display : bone.displays)
            json["displays"].push_back(displayJson(display, bone.pivot, armature.density));
        return json;
    }

    /// A picture's entry holds the pivot, which `write` turns into an anchor.
    Json displayJson(const Display& display, Point pivot, double density)
    {
        if (const Box& box = display.invisibleBox; !display.art)
            return {{"size", {tidy(box.width), tidy(box.height)}}, {"anchor", anchorOf(box, pivot)}};
        const Job job = renderJob(*display.art, density);
        const std::string frame = job.key.substr(0, kFrameNameLength) + ".png";
        // emplace keeps an entry that is already there, so a picture used by several bones or
        // armatures at one density is packed once.
        framesByDensity_[density].emplace(frame, job);
        return {{"frame", frame}, {"anchor", {pivot.x, pivot.y}}};
    }

    void write(const fs::path& path, Bakery& bakery) const
    {
        Json json = {{"sheets", Json::array()}, {"armatures", armatures_}};
        const std::map<std::string, Box> boxes = writeSheets(path, json["sheets"], bakery);
        // Only displays with a frame still hold a pivot. Invisible boxes got their final anchor in
        // displayJson and must not be converted twice.
        for (Json& armature : json["armatures"])
            for (Json& bone : armature["bones"])
                for (Json& display : bone["displays"])
                    if (Json& anchor = display["anchor"]; display.contains("frame"))
                        anchor = anchorOf(boxes.at(display["frame"]), {anchor[0], anchor[1]});
        writeFile(path, json.dump() + '\n');
    }

    /// Writes the sheets beside `path`, lists their names, and returns the box of each frame.
    std::map<std::string, Box> writeSheets(const fs::path& path, Json& names, Bakery& bakery) const
    {
        std::map<std::string, Box> boxes;
        for (const auto& [density, frames] : framesByDensity_) {
            std::vector<Job> renderJobs;
            for (const auto& [name, job] : frames)
                renderJobs.push_back(job);
            const Atlas atlas(renderJobs, bakery);
            for (int page = 0; page < std::ssize(atlas.pages()); ++page) {
                // The number is the count of sheets so far over all densities, so names do not
                // clash. For a path with the stem hero, two pages at one density and one at the
                // next give hero0, hero1 and hero2.
                const std::string name = path.stem().string() + std::to_string(names.size()) + ".plist";
                atlas.writeSheet(page, frames, density, path.parent_path() / name);
                names.push_back(name);
            }
            for (const auto& [name, job] : frames)
                boxes[name] = atlas.entry(job).box;
        }
        return boxes;
    }

    std::string source_;
    Json armatures_ = Json::array();
    std::map<double, std::map<std::string, Job>> framesByDensity_;
};

} // namespace

void addArmatureJobs(const std::vector<Armature>& armatures, Bakery& bakery)
{
    std::map<std::string, ArmatureFile> files;
    // Every name goes into every file, so an armature with two names and two files is added four
    // times.
    for (const Armature& armature : armatures)
        for (const std::string& file : armature.files)
            for (const std::string& name : armature.names)
                bakery.attempt(armature.source, [&] { files[file].add(armature, name); });
    for (const auto& [file, contents] : files)
        contents.addJobs(file, bakery);
}

} // namespace baker
