#pragma once

#include "engine/actions/Ease.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class SpriteFrame;

/// Stands for no bone and for no display.
inline constexpr int kNoIndex = -1;

/// One value of a bone through a movement.
struct Channel {
    struct Key {
        float frame = 0;
        float value = 0;
        /// Shapes the way from the previous key to this one.
        Ease ease = ease::linear;
    };

    /// The first key's value holds before it and the last one's after it; without keys it is `rest`.
    float valueAt(float frame, float rest) const;

    std::vector<Key> keys;
};

/// What a movement does to one bone.
struct Track {
    Channel x, y, rotation, scaleX, scaleY, opacity, display;
};

struct MovementData {
    struct Event {
        int frame = 0;
        std::string name;
    };

    std::string name;
    int frames = 1;
    bool loops = false;
    /// One for each bone.
    std::vector<Track> tracks;
    /// By rising frame.
    std::vector<Event> events;
};

/// A picture, or without a frame name an invisible box.
struct DisplayData {
    std::string frameName;
    Ref<SpriteFrame> frame;
    Size size;
    /// Where the bone's pivot lies in it.
    Vec2 anchor;
};

struct BoneData {
    std::string name;
    int parent = kNoIndex;
    /// The pivot at rest, from the parent's pivot.
    Vec2 position;
    /// The display shown at rest.
    int shown = 0;
    std::vector<DisplayData> displays;
};

/// An armature as its file describes it, shared by all nodes that show it.
struct ArmatureData {
    std::string name;
    /// Back to front.
    std::vector<BoneData> bones;
    /// The bones' indices, each after its parent's.
    std::vector<int> parentsFirst;
    std::vector<MovementData> movements;
};

/// What an armature file holds, with the displays' frames yet to be looked up in the sheets.
struct ArmatureFile {
    std::vector<std::string> sheets;
    std::vector<ArmatureData> armatures;
};

/// Parses a file, on any thread. A failure is logged.
std::optional<ArmatureFile> readArmatureFile(const std::string& file);

} // namespace engine
