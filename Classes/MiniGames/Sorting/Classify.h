#pragma once

#include "MiniGames/MiniGameLayer.h"

#include <bitset>
#include <deque>

namespace engine {
class Armature;
}

/// Sorting by swipe: toys come down in a column, and the player swipes diagonally towards the box in which the lowest
/// one belongs. Two boxes are open at first; a third and a fourth follow.
class Classify : public MiniGameLayer {
public:
    static Classify* create() { return engine::create<Classify>(); }
    bool init() override;

private:
    static constexpr int kBoxes = 4;

    bool initBoxes();
    bool initMarker();
    engine::Armature* generateGear(int row);
    bool onTouchBegan();
    void onTouchMoved(const engine::Touch& touch);
    void judge(engine::Vec2 swipe);
    void putAway(engine::Armature* gear, const engine::Node* box);
    void moveDown();
    void openNextBoxIfDue();
    void recycleGear(engine::Armature* gear);

    /// Lower left, lower right, upper left, upper right. A box and its toys bear the name of their category.
    std::array<engine::Node*, kBoxes> boxes{};
    /// The toys in the column, the lowest first.
    std::deque<engine::Armature*> gears;
    namespaceKW::RecyclableNode<engine::Armature*> gearPool;
    bool swipeJudged = false;
    int sortedCount = 0;
    int openBoxCount = 2;
    /// The boxes for which a toy has come.
    std::bitset<kBoxes> categoriesSeen;
};
