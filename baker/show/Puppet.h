#pragma once

#include "armature/Armature.h"
#include "picture/Render.h"
#include "show/ContactSheet.h"

namespace baker {

/// Poses an armature for contact sheets.
class Puppet {
public:
    /// Renders the armature's art. A picture that fails is reported to the bakery and left out.
    Puppet(const Armature& armature, Bakery& bakery);

    /// The rest pose; `marked` adds the pivots, boxes and names of the bones.
    Tile rest(bool marked) const;

    /// Evenly spaced frames of a movement, all framed alike.
    std::vector<Tile> film(const Movement& movement, int count) const;

private:
    struct PosedBone {
        const Bone* bone = nullptr;
        /// From the space of the rest pose to that of this pose.
        cairo_matrix_t matrix = {1, 0, 0, 1, 0, 0};
        double opacity = 1;
        const Rendering* shown = nullptr;
    };
    using Pose = std::vector<PosedBone>;

    PosedBone poseBone(const Bone& bone, const Movement& movement, int frame) const;
    Pose pose(const Movement& movement, int frame) const;
    static Box bounds(const std::vector<Pose>& poses);
    static Image draw(const Pose& pose, const Box& view, bool marked);
    static void mark(const PosedBone& posed, cairo_t* canvas);

    const Armature& armature_;
    std::map<const Display*, Rendering> renderings_;
};

} // namespace baker
