/*
 * Builds a storey's sprites once in init() and dresses them afresh at each grow(), so that a
 * segment can serve again without new nodes. The branch's flip doubles as the record of its side,
 * which isBranchLeft() reads back.
 */
#include "MiniGames/Climbing/TreeSegment.h"

#include "engine/core/Format.h"
#include "libs/vrk_extends/KWUtility.h"

using namespace engine;
using namespaceKW::KWUtility;

namespace {

constexpr int kFruitKinds = 6;
constexpr int kBehindTrunk = -1;

struct Side {
    /// As a fraction of the trunk's width.
    float trunkEdge;
    // The left branch is pinned at 0.9 of its width to the trunk's left edge, which tucks a tenth
    // of it behind the trunk.
    Vec2 branchAnchor;
    Vec2 fruitPosition;
};
constexpr Side kLeft{0, {0.9f, 0.5f}, {150, 70}};
constexpr Side kRight{1, {0.1f, 0.5f}, {70, 70}};

} // namespace

bool TreeSegment::init()
{
    branch = Sprite::createWithFrame("branch_jump.png");
    if (!branch || !setFrame("Tree.png"))
        return false;
    setAnchor(anchor::kBottom);
    addChild(branch, kBehindTrunk);
    fruit = Sprite::create();
    fruit->setName("fruit");
    branch->addChild(fruit);
    return true;
}

void TreeSegment::grow()
{
    const bool left = KWUtility::isOddNumber(KWUtility::getRandNum(99));
    const Side& side = left ? kLeft : kRight;
    branch->setFlippedX(left);
    branch->setAnchor(side.branchAnchor);
    branch->setPosition({side.trunkEdge * getContentSize().width, getRise() / 2});

    fruit->setFrame(format("fruit_%d.png", KWUtility::getRandNum(1, kFruitKinds)));
    fruit->setPosition(side.fruitPosition);
    // hideFruit() may have hidden it since the segment last grew.
    fruit->setVisible(true);
}
