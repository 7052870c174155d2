#pragma once

#include "engine/render/Sprite.h"

/// One storey of the climbing game's tree: a piece of trunk with a branch on one side, and a fruit on the branch. Its
/// position is the middle of its bottom edge.
class TreeSegment : public engine::Sprite {
public:
    /// Null when the game's sheet is not loaded.
    static TreeSegment* create() { return engine::create<TreeSegment>(); }
    bool init();

    /// Puts the branch on a side and a fruit on the branch, both by chance.
    void grow();
    bool isBranchLeft() const { return branch->isFlippedX(); }
    void hideFruit() { fruit->setVisible(false); }
    /// How far above it the next segment stands. They overlap a little, so that no gap shows.
    float getRise() const { return getContentSize().height - 1; }

private:
    engine::Sprite* branch = nullptr;
    engine::Sprite* fruit = nullptr;
};
