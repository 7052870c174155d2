#pragma once

#include "MiniGames/Climbing/TreeSegment.h"
#include "MiniGames/MiniGameLayer.h"

#include <deque>

class Squirrel;

/// The climbing game: a tap on either side of the tree takes the squirrel up by one branch. It eats the fruit there, or
/// falls when the branch is on the other side.
class Ladder : public MiniGameLayer {
public:
    static Ladder* create() { return engine::create<Ladder>(); }
    bool init() override;

    int getCurrency() const override { return score / 50 * 10; }

private:
    bool initTree();
    bool initModel();
    bool generateBranches(int index);
    bool onTouchBegan(engine::Vec2 point);
    void moveDownward(bool left);
    void jumpEnd(TreeSegment* reached);

    /// The tree from the bottom up. A segment's tag is its storey: 0 is the squirrel's, and -1 is below the window.
    std::deque<TreeSegment*> trunks;
    namespaceKW::RecyclableNode<TreeSegment*> trunkPool;
    Squirrel* squirrel = nullptr;
};
