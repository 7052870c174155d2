/*
 * Runs a climbing game in which the tree moves down and the squirrel stays at one height. The
 * segments stand in trunks from lowest to highest, and each one's tag is its storey, with 0 level
 * with the squirrel. A touch adds a segment on top, lowers them all by a storey and compares the
 * squirrel's side with the branch reached: the same side scores, the other ends the round.
 * Segments that have dropped out below are pooled for reuse.
 */
#include "MiniGames/Climbing/Ladder.h"

#include "MiniGames/Climbing/Squirrel.h"
#include "Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "layers/VisibleRect.h"

using namespace engine;

namespace {

constexpr auto kSheet = "MiniGames/Ladder/images.plist";
constexpr auto kForest = "MiniGames/Ladder/bg.jpg";
constexpr auto kBiteSound = "MiniGames/Sounds/Squirrel/bite.mp3";
constexpr auto kLoseSound = "MiniGames/Sounds/Squirrel/lose.mp3";

/// Enough to fill the tallest window.
constexpr int kStoreys = 4;
constexpr int kLowestStorey = -1;
constexpr int kSquirrelZ = 50;

constexpr float kClimbSeconds = 0.1f;
constexpr float kSecondsAfterFall = 0.4f;
constexpr int kFruitPoints = 5;

} // namespace

bool Ladder::init()
{
    if (!initWithUI() || !SpriteFrameCache::get().addSheet(kSheet) || !initTree() || !initModel())
        return false;
    setBackground(kForest);
    setTouchEnable({.began = [this](const Touch& touch) { return onTouchBegan(touch.location); }});
    preloadSounds({sounds::kJump, kBiteSound, kLoseSound});
    return true;
}

bool Ladder::initTree()
{
    for (int index = 0; index < kStoreys; ++index) {
        if (!generateBranches(index))
            return false;
    }
    // The squirrel starts on this segment, on the side of its branch, so there is no fruit to show
    // there.
    trunks.front()->hideFruit();
    // Smoothing would blur the ends of the segments into seams.
    trunks.front()->getTexture()->setSmooth(false);
    return true;
}

bool Ladder::initModel()
{
    squirrel = Squirrel::create(trunks.front()->getPosition(), trunks.front()->isBranchLeft());
    addToContentLayer(squirrel, kSquirrelZ);
    return squirrel != nullptr;
}

bool Ladder::generateBranches(int index)
{
    // An empty pool gives null, and a new segment is made. New and reused ones alike grow afresh
    // below.
    TreeSegment* segment = trunkPool.take();
    if (!segment)
        segment = TreeSegment::create();
    if (!segment)
        return false;
    segment->grow();
    segment->setTag(index);
    segment->setPosition(VisibleRect::bottom() + Vec2{0, segment->getRise() * static_cast<float>(index)});
    addToContentLayer(segment);
    trunks.push_back(segment);
    return true;
}

bool Ladder::onTouchBegan(Vec2 point)
{
    // The newest segment stands for the whole tree. While it still moves, a touch is refused, so
    // steps cannot overlap and throw the storeys out of line.
    const bool moving = trunks.back()->hasActions();
    if (moving)
        return false;
    // A touch exactly on the trunk's middle counts as left.
    moveDownward(point.x <= trunks.front()->getPosition().x);
    return true;
}

void Ladder::moveDownward(bool left)
{
    // The new segment gets tag 4, which the loop below lowers to 3. The first step turns tags 0 to
    // 4 into -1 to 3 and drops nothing. From the second on, the segment tagged -1 goes first, so
    // one spare storey remains below the squirrel.
    generateBranches(kStoreys);
    if (TreeSegment* lowest = trunks.front(); lowest->getTag() == kLowestStorey) {
        trunkPool.push(lowest);
        lowest->removeFromParent();
        trunks.pop_front();
    }
    for (TreeSegment* segment : trunks) {
        segment->setTag(segment->getTag() - 1);
        segment->run(moveBy(kClimbSeconds, {0, -segment->getRise()}));
    }

    playSound(sounds::kJump);
    // The tags are already lowered, so 0 now marks the segment arriving at the squirrel's height.
    TreeSegment* reached = *std::ranges::find(trunks, 0, &Node::getTag);
    const auto onJumpArrived = [=, this] { jumpEnd(reached); };
    // On the same side there is no jump to wait for, and the result comes at once. A jump across
    // takes as long as the tree's move.
    if (left == squirrel->isLeft())
        onJumpArrived();
    else
        squirrel->jumpAcross(kClimbSeconds, onJumpArrived);
}

void Ladder::jumpEnd(TreeSegment* reached)
{
    // The time ran out in mid-air, or the player has given the round up.
    if (paused)
        return;
    if (squirrel->isLeft() == reached->isBranchLeft()) {
        playSound(kBiteSound);
        addScore(kFruitPoints);
        playScoreParticle(squirrel->getPosition());
        squirrel->eat();
        reached->hideFruit();
    } else {
        playSound(kLoseSound);
        gameOver();
        // The finish layer waits for the fall to end, and then another 0.4 seconds.
        squirrel->fall([this] { runAfter(kSecondsAfterFall, [this] { popupFinishLayer(); }); });
    }
}
