/*
 * Poses a tree of bones, measures it and draws it. `pose` writes one frame of a movement into the
 * joints; `place` then turns the joints into the transforms and tints in `placements_`. Measuring
 * and drawing both call `place` first, so a changed pose needs no notice, and each overwrites what
 * the other left there.
 */
#include "engine/armature/Skeleton.h"

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const ArmatureData> data)
    : data_(std::move(data)), bones_(data_->bones.begin(), data_->bones.end()), placements_(bones_.size())
{
    const Track atRest;
    for (Bone& bone : bones_) {
        // All bones exist before the first is attached, so a parent may stand after its child in
        // the file.
        const int parent = bone.data_->parent;
        (parent == kNoIndex ? this : bones_[parent].joint_.get())->addChild(bone.joint_);
        bone.pose(atRest, 0);
    }
}

Bone* Skeleton::findBone(std::string_view name)
{
    const auto found = std::ranges::find(bones_, name, &Bone::getName);
    return found == bones_.end() ? nullptr : &*found;
}

void Skeleton::pose(const MovementData& movement, float frame)
{
    // Tracks pair with bones by index, so a movement must have one for each bone.
    for (std::size_t i = 0; i < bones_.size(); ++i)
        bones_[i].pose(movement.tracks[i], frame);
}

void Skeleton::place(const Placement& origin)
{
    // A child reads its parent's entry in `placements_`, so the parent must be done first;
    // otherwise the child would follow the place from an earlier call.
    for (const int index : data_->parentsFirst) {
        const int parent = data_->bones[index].parent;
        const Placement& base = parent == kNoIndex ? origin : placements_[parent];
        const Node* joint = bones_[index].joint_;
        placements_[index] = {base.transform * joint->getTransformToParent(),
                              base.tint * Color{.a = static_cast<std::uint8_t>(joint->getOpacity())}};
    }
}

Rect Skeleton::measure()
{
    place({});
    std::optional<Rect> bounds;
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const Node* display = bones_[i].getDisplay();
        if (!display || !bones_[i].showing_ || placements_[i].tint.a == 0)
            continue;
        const Rect box = placements_[i].transform.boundsOf(display->getBoundingBox());
        // An empty box is left out, as it would stretch the result to wherever it lies.
        if (box.size.area() > 0)
            bounds = bounds ? bounds->united(box) : box;
    }
    return bounds.value_or(Rect{});
}

void Skeleton::drawSubtree(Renderer& renderer, const Transform& toWorld, Color tint)
{
    place({toWorld, tint});
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        if (Node* display = bones_[i].getDisplay(); display && bones_[i].showing_)
            display->visit(renderer, placements_[i].transform, placements_[i].tint);
    }
}

} // namespace engine
