#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct BoneData;
struct Track;

/// One part of an armature. It shows at most one of its displays: nodes whose opacity and visibility belong to the
/// game. A movement's fading and hiding multiply with them. A bone lives as long as its armature.
class Bone {
public:
    explicit Bone(const BoneData& data);

    const std::string& getName() const;

    /// The display that the bone shows or, while the movement hides it, showed last. Null when it has none.
    Node* getDisplay() const { return getDisplay(current_); }
    /// Null when there is no such display.
    Node* getDisplay(int index) const;
    /// The index of the display that is shown, or -1 while none is.
    int getDisplayIndex() const { return showing_ ? current_ : -1; }

    /// Shows that display from now on, whatever the movements say; -1 shows none.
    void showDisplay(int index);
    /// Puts any node in the place of a display: it takes the old one's anchor, and so lies on the pivot as that did.
    void replaceDisplay(int index, Node* display);
    /// Shows or hides every display, so that the bone stays that way when it switches between them.
    void setDisplaysVisible(bool visible);

private:
    friend class Skeleton;

    bool hasDisplay(int index) const { return index >= 0 && index < std::ssize(slots_); }
    void pose(const Track& track, float frame);
    void select(int index);

    const BoneData* data_;
    Ref<Node> joint_;              // Carries the movement's transform and opacity, the slots and the child bones.
    std::vector<Ref<Node>> slots_; // Each holds one display, and carries the movement's showing and hiding of it.
    int current_ = 0;
    bool showing_ = false;
    bool forced_ = false;
};

} // namespace engine
