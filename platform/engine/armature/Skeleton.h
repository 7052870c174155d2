#pragma once

#include "engine/armature/ArmatureData.h"
#include "engine/armature/Bone.h"

namespace engine {

/// The bones of one `Armature`, round its origin. Their nodes nest as the bones do, so every display knows its place in
/// the world, but they are drawn in the order of the file.
class Skeleton : public Node {
public:
    /// Starts in the rest pose.
    explicit Skeleton(std::shared_ptr<const ArmatureData> data);

    const ArmatureData& getData() const { return *data_; }
    Bone* findBone(std::string_view name);

    void pose(const MovementData& movement, float frame);
    /// The box round the displays that the pose shows.
    Rect measure();

protected:
    void drawSubtree(Renderer& renderer, const Transform& toWorld, Color tint) override;

private:
    struct Placement {
        Transform transform;
        Color tint;
    };

    void place(const Placement& origin);

    std::shared_ptr<const ArmatureData> data_;
    std::vector<Bone> bones_;
    std::vector<Placement> placements_; // One for each bone, as `place` left them.
};

} // namespace engine
