#pragma once

#include "picture/Drawing.h"

#include <map>

namespace baker {

struct Point {
    double x = 0, y = 0;
};

/// What a bone can show: art, or else an invisible box.
struct Display {
    std::optional<Drawing> art;
    Box invisibleBox;
};

struct Bone {
    std::string name;
    /// Empty for a root.
    std::string parent;
    /// In the armature's space.
    Point pivot;
    /// How the bone's placement stretches the x and y of its tracks; negative where it mirrors.
    Point stretch = {1, 1};
    int shown = 0;
    std::vector<Display> displays;
};

struct Key {
    double value = 0;
    /// Empty for the default.
    std::string ease;
};

/// Keys by frame.
using Channel = std::map<int, Key>;

/// A bone's channels by name.
using Track = std::map<std::string, Channel>;

struct Event {
    int frame = 0;
    std::string bone;
    std::string name;
};

struct Movement {
    std::string name;
    int frames = 0;
    bool loops = false;
    /// By bone.
    std::map<std::string, Track> tracks;
    std::vector<Event> events;
};

/// An <armature>, in points with y down.
struct Armature {
    std::string source;
    std::vector<std::string> names;
    std::vector<std::string> files;
    double density = kDefaultDensity;
    /// Back to front.
    std::vector<Bone> bones;
    std::vector<Movement> movements;

    /// The bone of that name, or null.
    const Bone* findBone(const std::string& name) const;
};

/// Reads an <armature>. Fails on a reference to a bone or display that it does not have.
Armature readArmature(const Element& element, const Sources& sources);

} // namespace baker
