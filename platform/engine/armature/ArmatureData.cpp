/*
 * Turns an armature file into plain data and works out the value of a channel at a frame.
 * readArmatureFile passes each armature's JSON to readArmature, which first numbers the bones by
 * name and then reads bones and movements against those numbers. Names of parents, tracks,
 * channels and eases are resolved here, so posing needs no lookups for them. An unknown name or a
 * broken hierarchy throws, which gives up the whole file. Keys and events are sorted here because
 * valueAt and the playback search them by frame.
 */
#include "engine/armature/ArmatureData.h"

#include "engine/core/Json.h"

#include <map>
#include <stdexcept>

namespace engine {
namespace {

// Keeps the previous key's value until the next key is reached, for values with nothing in
// between, such as the index of a display.
float hold(float t)
{
    return t < 1 ? 0 : 1;
}

template <class Value>
Value lookUp(const std::map<std::string, Value>& table, const std::string& name, const std::string& kind)
{
    const auto found = table.find(name);
    if (found == table.end())
        throw std::runtime_error("unknown " + kind + " \"" + name + "\"");
    return found->second;
}

const std::map<std::string, Ease> kEases{
    {"linear", ease::linear}, {"in", ease::sineIn},        {"out", ease::sineOut},        {"inOut", ease::sineInOut},
    {"back", ease::backOut},  {"bounce", ease::bounceOut}, {"elastic", ease::elasticOut}, {"hold", hold}};

const std::map<std::string, Channel Track::*> kChannels{{"x", &Track::x},
                                                        {"y", &Track::y},
                                                        {"rotation", &Track::rotation},
                                                        {"scaleX", &Track::scaleX},
                                                        {"scaleY", &Track::scaleY},
                                                        {"opacity", &Track::opacity},
                                                        {"display", &Track::display}};

using BoneIndices = std::map<std::string, int>;

/// A list or table that the file may leave out.
const Json& optionalList(const Json& object, const char* key)
{
    // Static because a reference to it is returned.
    static const Json kEmpty = Json::array();
    return object.contains(key) ? object[key] : kEmpty;
}

Vec2 readPair(const Json& object, const char* key, Vec2 fallback)
{
    return object.contains(key) ? Vec2{object[key].at(0), object[key].at(1)} : fallback;
}

BoneData readBone(const Json& json, const BoneIndices& indices)
{
    BoneData bone{.name = json.at("name"), .position = readPair(json, "position", {}), .shown = json.value("shown", 0)};
    // The indices already cover the whole list, so a parent may stand after its child in the file.
    if (json.contains("parent"))
        bone.parent = lookUp(indices, json["parent"], "bone");
    for (const Json& display : optionalList(json, "displays")) {
        const Vec2 size = readPair(display, "size", {});
        bone.displays.push_back({.frameName = display.value("frame", ""),
                                 .size = {size.x, size.y},
                                 .anchor = readPair(display, "anchor", anchor::kCenter)});
    }
    return bone;
}

Channel readChannel(const Json& keys, bool steps)
{
    Channel channel;
    for (const Json& key : keys) {
        // A key is a list of frame, value and, if wanted, the name of an ease. A stepping channel
        // ignores the ease, yet an unknown name still throws.
        const Ease ease = key.size() > 2 ? lookUp(kEases, key[2], "ease") : ease::sineInOut;
        channel.keys.push_back({key.at(0), key.at(1), steps ? hold : ease});
    }
    // A stable sort keeps two keys on one frame in the file's order, which makes a jump: the value
    // runs towards the first and goes on from the second.
    std::ranges::stable_sort(channel.keys, {}, &Channel::Key::frame);
    return channel;
}

MovementData readMovement(const Json& json, const BoneIndices& indices)
{
    // A movement has at least one frame, since Armature::advanceTo subtracts the length in a loop
    // that 0 would never end. There is a track for each bone, and one that the file does not
    // mention stays empty, which leaves its bone at rest.
    MovementData movement{.name = json.at("name"),
                          .frames = std::max(json.at("frames").get<int>(), 1),
                          .loops = json.value("loop", false),
                          .tracks = std::vector<Track>(indices.size())};
    for (const auto& [bone, channels] : optionalList(json, "tracks").items()) {
        Track& track = movement.tracks[lookUp(indices, bone, "bone")];
        for (const auto& [channel, keys] : channels.items())
            track.*lookUp(kChannels, channel, "channel") = readChannel(keys, channel == "display");
    }
    for (const Json& event : optionalList(json, "events"))
        movement.events.push_back({event.at("frame"), event.value("name", "")});
    // Playback walks the events by index, so they must be in order; those on one frame keep the
    // file's order.
    std::ranges::stable_sort(movement.events, {}, &MovementData::Event::frame);
    return movement;
}

// Goes breadth first, with the result serving as the queue: parents {1, -1, 0} give the order 1,
// 0, 2. A bone is added when its single parent is visited, so none comes twice.
std::vector<int> orderParentsFirst(const std::vector<BoneData>& bones)
{
    std::vector<int> order;
    const auto addChildrenOf = [&](int parent) {
        for (int i = 0; i < std::ssize(bones); ++i) {
            if (bones[i].parent == parent)
                order.push_back(i);
        }
    };
    addChildrenOf(kNoIndex);
    // The list grows inside the loop, hence an index and a size that is read anew each time.
    for (std::size_t i = 0; i < order.size(); ++i)
        addChildrenOf(order[i]);
    // Bones on a cycle, and those below them, cannot be reached from a root and so are absent.
    if (order.size() != bones.size())
        throw std::runtime_error("a bone is its own ancestor");
    return order;
}

ArmatureData readArmature(const Json& json)
{
    BoneIndices indices;
    for (const Json& bone : json.at("bones")) {
        const std::string name = bone.at("name");
        // The size is read before the insertion, so it is the bone's place in the list and equals
        // its index in armature.bones.
        if (!indices.emplace(name, indices.size()).second)
            throw std::runtime_error("two bones are called \"" + name + "\"");
    }

    ArmatureData armature{.name = json.at("name")};
    for (const Json& bone : json.at("bones"))
        armature.bones.push_back(readBone(bone, indices));
    armature.parentsFirst = orderParentsFirst(armature.bones);
    for (const Json& movement : optionalList(json, "movements"))
        armature.movements.push_back(readMovement(movement, indices));
    return armature;
}

} // namespace

float Channel::valueAt(float frame, float rest) const
{
    if (keys.empty())
        return rest;
    // Finds the first key after the frame, so a frame right on a key takes that key's value, or
    // the last one's if several share it.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin())
        return next->value;
    const Key& previous = *(next - 1);
    if (next == keys.end())
        return previous.value;
    // The next key lies after the frame and the previous one does not, so the divisor is above 0.
    // Linear keys of 0 at frame 10 and 100 at frame 20 give, at frame 15, a progress of 0.5 and a
    // value of 50.
    return std::lerp(previous.value, next->value,
                     next->ease((frame - previous.frame) / (next->frame - previous.frame)));
}

std::optional<ArmatureFile> readArmatureFile(const std::string& file)
{
    return readJson(file, [&file](const Json& json) {
        ArmatureFile contents;
        for (const Json& sheet : optionalList(json, "sheets"))
            contents.sheets.push_back(files::sibling(file, sheet.get<std::string>()));
        for (const Json& armature : json.at("armatures"))
            contents.armatures.push_back(readArmature(armature));
        return std::optional(std::move(contents));
    });
}

} // namespace engine
