/*
 * Runs the leaf game as rows that slide down under a frog who changes column but keeps his height.
 * Each hop adds a row at the top, lowers each leaf's tag by one and moves it down by its own
 * height, so the leaf tapped in row 1 reaches row 0 as the frog lands. Two sprites share the
 * frog's part: the sitting one marks the place and the leaping one flies to it. Sunk leaves go to
 * a pool that feeds later rows.
 */
#include "MiniGames/Hopping/FrogJump.h"

#include "AdapterScreen.h"
#include "Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "libs/vrk_extends/KWUtility.h"

using namespace engine;
using namespaceKW::KWUtility;

namespace {

constexpr auto kSheet = "MiniGames/FrogJump/frog_images.plist";
constexpr auto kBackground = "MiniGames/FrogJump/frog_bg.jpg";
constexpr auto kLeafFrame = "heye.png";
constexpr auto kSittingFrame = "u_frog_1.png";
constexpr auto kJumpingFrame = "u_frog_2.png";
constexpr std::array kBellFrames{"FJ_Bell1.png", "FJ_Bell2.png", "FJ_Bell3.png"};
constexpr auto kSplashSound = "MiniGames/Sounds/Frog/jumpwater.mp3";

/// Where the left, the right and the centre column lie in the room that the design box leaves beside a leaf.
constexpr std::array kColumnShares{0.f, 1.f, 0.5f};
constexpr int kColumns = std::ssize(kColumnShares);
constexpr int kCentreColumn = 2;
constexpr int kRowBehind = -1;
constexpr int kRowAhead = 1;
constexpr int kRows = 4;
constexpr float kFrogRowY = 120;
constexpr int kFrogZ = 50;

constexpr int kPointsPerHop = 5;
constexpr int kPointsPerBell = 150;
constexpr float kHopSeconds = 0.1f;
constexpr float kFallFrameSeconds = 0.1f;
constexpr float kSunkSeconds = 0.4f;

} // namespace

bool FrogJump::init()
{
    if (!initWithUI() || !SpriteFrameCache::get().addSheet(kSheet))
        return false;
    setBackground(kBackground);
    preloadSounds({sounds::kJump, kSplashSound, kBellSound});
    // A bell's seconds are shown as a number.
    prepareGainLabel();
    setTouchEnable({.began = [this](const Touch& touch) { return onTouchBegan(touch.location); }});
    // Row 0 has to come first, as initModel() seats the frog on the front leaf.
    for (int row = 0; row < kRows; ++row)
        generateLeaves(row);
    return initModel();
}

bool FrogJump::initModel()
{
    frog = Sprite::createWithFrame(kSittingFrame);
    jumpingFrog = Sprite::createWithFrame(kJumpingFrame);
    if (!frog || !jumpingFrog || leaves.empty())
        return false;
    frog->setName("frog");
    frog->setPosition(leaves.front()->getBoundingBox().center());
    addToContentLayer(frog, kFrogZ);
    jumpingFrog->setAnchor(anchor::kBottom);
    jumpingFrog->setVisible(false);
    addToContentLayer(jumpingFrog, kFrogZ);
    return true;
}

// A row has one leaf, or a second one with a bell when the score is a multiple of 150.
// moveDownward() adds its 5 points before it calls this, so the row made at 150 points gets a
// bell. The rows laid in init() get none, since the score is still 0.
void FrogJump::generateLeaves(int row)
{
    // The first hop goes straight up.
    const int column = row <= kRowAhead ? kCentreColumn : KWUtility::getRandNum(kColumns - 1);
    placeLeaf(row, column);
    if (score > 0 && score % kPointsPerBell == 0)
        placeBellLeaf(row, column);
}

Node* FrogJump::placeLeaf(int row, int column)
{
    Node* leaf = leafPool.take();
    if (!leaf)
        leaf = Sprite::createWithFrame(kLeafFrame);
    if (!leaf)
        return nullptr;

    const auto [width, height] = leaf->getContentSize();
    // In a design 1000 wide, a leaf 200 wide has its centre at x 100, 900 or 500 for columns 0, 1
    // and 2.
    const float x = width / 2 + (kDesignSize.width - width) * kColumnShares[column];
    leaf->setAnchor(anchor::kBottom);
    // Rows stand one leaf height apart, which is the distance that slideLeaves() moves them.
    leaf->setPosition(designPoint({x, kFrogRowY + height * static_cast<float>(row)}));
    leaf->setTag(row);
    addToContentLayer(leaf);
    leaves.push_back(leaf);
    // Only a hop asks for this row, above the ones laid at the start. The fade also brings back a
    // pooled leaf, which had faded out when it sank.
    if (row == kRows) {
        leaf->setOpacity(0);
        leaf->run(fadeIn(kHopSeconds));
    }
    return leaf;
}

void FrogJump::placeBellLeaf(int row, int otherColumn)
{
    // Adding 1 or 2 and wrapping at 3 cannot give the same column: from column 2 it gives 0 or 1.
    Node* leaf = placeLeaf(row, (otherColumn + KWUtility::getRandNum(1, kColumns - 1)) % kColumns);
    const char* frame = kBellFrames[KWUtility::getRandNum(std::ssize(kBellFrames) - 1)];
    Sprite* bell = Sprite::createWithFrame(frame);
    if (!leaf || !bell)
        return;
    bell->setPosition(_G_GetCenterOfNode(leaf));
    leaf->addChild(bell);
    // The name tells takeBell() which bell the leaf carries; a name that is not in kBellFrames
    // means none.
    leaf->setName(frame);
}

bool FrogJump::onTouchBegan(Vec2 point)
{
    if (jumping)
        return false;
    const auto hit = std::ranges::find_if(leaves, [&](Node* leaf) { return leaf->containsWorldPoint(point); });
    if (hit == leaves.end()) {
        fallIn(point);
        return false;
    }
    // A tap on a leaf in another row is harmless: it neither hops nor ends the game.
    if (Node* leaf = *hit; leaf->getTag() == kRowAhead) {
        takeBell(leaf);
        moveDownward(leaf->getPosition());
    }
    return true;
}

void FrogJump::takeBell(Node* leaf)
{
    const auto bell = std::ranges::find(kBellFrames, leaf->getName());
    if (bell != kBellFrames.end())
        collectBell(static_cast<int>(bell - kBellFrames.begin()));
    leaf->removeAllChildren();
}

void FrogJump::moveDownward(Vec2 target)
{
    jumping = true;
    playSound(sounds::kJump);
    addScore(kPointsPerHop);
    // The new row must be there before the slide, so that it moves from row 4 to row 3 with the
    // others.
    generateLeaves(kRows);
    slideLeaves();

    jumpingFrog->setPosition(frog->getPosition());
    jumpingFrog->setVisible(true);
    frog->setVisible(false);
    // The hidden sitting frog moves to the new column at once, and its position is then the target
    // of the leap.
    frog->setPositionX(target.x);
    jumpingFrog->run(sequence(moveTo(kHopSeconds, frog->getPosition()), call([this] { jumpEnd(); })));
}

// Tags change at once, while the leaves take the length of a hop to move. A leaf from row 0
// becomes -1 and stays; one from row -1 becomes -2 and fades. recycleLeaf() erases from the list
// walked here, so it waits for the end of the fade.
void FrogJump::slideLeaves()
{
    for (Node* leaf : leaves) {
        leaf->setTag(leaf->getTag() - 1);
        leaf->run(moveBy(kHopSeconds, {0, -leaf->getContentSize().height}));
        // The last row is still in view, so it sinks instead of vanishing.
        if (leaf->getTag() < kRowBehind)
            leaf->run(sequence(fadeOut(kHopSeconds), call([=, this] { recycleLeaf(leaf); })));
    }
}

void FrogJump::recycleLeaf(Node* leaf)
{
    std::erase(leaves, leaf);
    leafPool.push(leaf);
    // A name left over would pay out the old bell again when the leaf is next used without one.
    leaf->setName("");
    leaf->removeAllChildren();
    leaf->removeFromParent();
}

void FrogJump::jumpEnd()
{
    jumping = false;
    jumpingFrog->setVisible(false);
    frog->setVisible(true);
    playScoreParticle(frog->getWorldBox().at(anchor::kBottom));
}

void FrogJump::fallIn(Vec2 point)
{
    const std::vector<std::string> fall{"frogfall_1.png", "frogfall_2.png", "frogfall_3.png", "frogfall_4.png"};
    playSound(kSplashSound);
    frog->setPosition(point);
    frog->run(sequence(animateFrames(fall, kFallFrameSeconds), hide(), delay(kSunkSeconds),
                       call([this] { popupFinishLayer(); })));
    gameOver();
}
