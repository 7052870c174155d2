/*
 * Builds the nodes of one bone and poses them from a track. Under the joint sits a slot for each
 * display, and the display is the slot's child. The joint carries the pose, and the visibility of
 * the slots tells which display is chosen, so the display's own visibility is free for
 * setDisplaysVisible. pose chooses through select until showDisplay has forced a choice.
 */
#include "engine/armature/Bone.h"

#include "engine/armature/ArmatureData.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

Node* makeDisplay(const DisplayData& data)
{
    Node* display = data.frame ? Sprite::createWithFrame(data.frame) : Node::create();
    if (!data.frame)
        display->setContentSize(data.size);
    display->setAnchor(data.anchor);
    return display;
}

} // namespace

// The bone keeps a pointer to the data, which must outlive it. All slots are hidden until one is
// selected.
Bone::Bone(const BoneData& data) : data_(&data), joint_(Node::create())
{
    for (const DisplayData& display : data.displays) {
        Node* slot = slots_.emplace_back(Node::create());
        slot->setVisible(false);
        slot->addChild(makeDisplay(display));
        joint_->addChild(slot);
    }
}

const std::string& Bone::getName() const
{
    return data_->name;
}

Node* Bone::getDisplay(int index) const
{
    // A slot is empty when its display has been taken out of it.
    if (!hasDisplay(index) || slots_[index]->getChildren().empty())
        return nullptr;
    return slots_[index]->getChildren().front();
}

void Bone::showDisplay(int index)
{
    if (index != kNoIndex && !hasDisplay(index))
        return logError("bone \"%s\" has no display %d", getName().c_str(), index);
    // From here on pose leaves the choice alone, even if it was kNoIndex, which hides all slots.
    forced_ = true;
    select(index);
}

void Bone::replaceDisplay(int index, Node* display)
{
    if (!hasDisplay(index))
        return logError("bone \"%s\" has no display %d to replace", getName().c_str(), index);
    if (!display)
        return;
    // The replaced display's anchor puts the new one's pivot on the joint. The slot itself stays,
    // and so does its being selected or not.
    display->setAnchor(data_->displays[index].anchor);
    display->setPosition({});
    slots_[index]->removeAllChildren();
    slots_[index]->addChild(display);
}

void Bone::setDisplaysVisible(bool visible)
{
    for (int i = 0; hasDisplay(i); ++i) {
        if (Node* display = getDisplay(i))
            display->setVisible(visible);
    }
}

void Bone::pose(const Track& track, float frame)
{
    // Tracks are relative to the rest pose: x and y are added to the position, while scale and
    // opacity are 1 without keys.
    joint_->setPosition(data_->position + Vec2{track.x.valueAt(frame, 0), track.y.valueAt(frame, 0)});
    joint_->setRotation(track.rotation.valueAt(frame, 0));
    joint_->setScale({track.scaleX.valueAt(frame, 1), track.scaleY.valueAt(frame, 1)});
    joint_->setOpacity(static_cast<int>(std::lround(track.opacity.valueAt(frame, 1) * kOpaque)));
    if (!forced_)
        select(static_cast<int>(track.display.valueAt(frame, static_cast<float>(data_->shown))));
}

void Bone::select(int index)
{
    if (showing_)
        slots_[current_]->setVisible(false);
    // An index outside the list, kNoIndex included, shows nothing. current_ then keeps its old
    // value, so it counts only while showing_ is true.
    showing_ = hasDisplay(index);
    if (showing_) {
        current_ = index;
        slots_[current_]->setVisible(true);
    }
}

} // namespace engine
