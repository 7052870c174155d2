/*
 * Plays boards of two toys, on which a tap turns a tile into the other toy until one of the two is
 * gone. The tag says what a tile shows now, while the two counts follow only when its flip ends; a
 * count that reaches 0 finishes the board. The next board is then dealt after a short wait, with
 * new toys and, every three boards up to a limit, one more tile a side. From the second level a
 * board may hold a gift, which flips the rarer toy, and from the third a frozen tile, which never
 * flips.
 */
#include "MiniGames/Tiles/Unification.h"

#include "AdapterScreen.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "layers/VisibleRect.h"
#include "libs/vrk_extends/KWUtility.h"

using namespace engine;
using namespaceKW::KWUtility;

namespace {

constexpr auto kSheet = "MiniGames/Unification/images.plist";
constexpr auto kBackground = "MiniGames/Unification/Unify_BJ.jpg";
constexpr auto kFramePicture = "MiniGames/Unification/Case2_2.png";
constexpr std::array kCellFrames{"purple_grid.png", "Red_grid.png"};
constexpr auto kGiftFrame = "gift.png";
constexpr auto kFlashFrame = "Effect.png";
constexpr auto kTapSound = "MiniGames/Sounds/Tap/correct.mp3";
constexpr std::array Materials_Name{"ball", "u_car", "u_duck", "u_feeder", "nipple", "Plane", "ring", "hobbyhorse"};

/// The size of the frame, by level.
constexpr std::array<Size, 4> CELL_SIZE{{{237, 239}, {335, 336}, {433, 434}, {536, 536}}};
constexpr Rect kFrameMiddle{{20, 20}, {197, 199}};
constexpr float kFrameBorder = 10;
/// The frame's picture has its shadow at the lower right.
constexpr Vec2 kBoardOffset{-2.5f, 3};
constexpr float kBoardMargin = 3;
constexpr int kBoardZ = 50;

constexpr int kBoardsPerLevel = 3;
constexpr int kSmallestSide = 2;
constexpr int kGiftDraw = 1;
constexpr int kIceDraw = 2;
constexpr int kToyAEvery = 3;
constexpr int kPointsPerBoard = 10;

constexpr float kFlipScale = 1.2f;
constexpr float kHalfFlipSeconds = 0.1f;
constexpr float kBoardWaitSeconds = 0.2f;
constexpr float kBoardGrowSeconds = 0.2f;

int otherToy(int tag)
{
    return tag == TOY_A_TAG ? TOY_B_TAG : TOY_A_TAG;
}

Sprite* makeTile(SpriteFrame* frame, int tag)
{
    Sprite* tile = Sprite::createWithFrame(frame);
    if (tile)
        tile->setTag(tag);
    return tile;
}

Sprite* makeTile(const std::string& frame, int tag)
{
    return makeTile(SpriteFrameCache::get().getFrame(frame), tag);
}

void addAtCenter(Node* parent, Node* child)
{
    child->setPosition(_G_GetCenterOfNode(parent));
    parent->addChild(child);
}

void flash(Node* tile)
{
    Sprite* light = Sprite::createWithFrame(kFlashFrame);
    if (!light)
        return;
    light->setOpacity(0);
    light->run(sequence(fadeIn(kHalfFlipSeconds), fadeOut(kHalfFlipSeconds), removeSelf()));
    addAtCenter(tile, light);
    // The light spills over the neighbouring cells.
    tile->getParent()->setZOrder(0);
}

} // namespace

bool Unification::init()
{
    if (!initWithUI() || !SpriteFrameCache::get().addSheet(kSheet))
        return false;
    boardFrame = NineSlice::create(kFramePicture, kFrameMiddle);
    if (!boardFrame)
        return false;
    setBackground(kBackground);
    boardFrame->setPosition(designCenter());
    addToContentLayer(boardFrame);

    board = Node::create();
    board->setName("board");
    // The board and its frame are separate nodes that grow from nothing together, so the board has
    // to scale about its middle.
    board->setAnchor(anchor::kCenter);
    board->setPosition(designCenter() + kBoardOffset);
    addToContentLayer(board, kBoardZ);
    // The toys must be chosen before the cells are dealt, because dealing uses their frames and
    // counts up from 0.
    initMaterials();
    splitCell();

    preloadSounds({kTapSound});
    setTouchEnable({.began = [this](const Touch& touch) { return onTouchBegan(touch.location); }});
    return true;
}

Unification::Toy Unification::toy(int tag)
{
    // The count is handed out by reference, so raising it through the returned value changes
    // countA or countB itself.
    return tag == TOY_A_TAG ? Toy{toyNameA, toyFrameA, countA} : Toy{toyNameB, toyFrameB, countB};
}

int Unification::level() const
{
    // Boards 1 to 3 are level 0, boards 4 to 6 level 1, and from board 10 on it stays at 3, the
    // last entry of CELL_SIZE.
    return std::min<int>((boardNumber - 1) / kBoardsPerLevel, CELL_SIZE.size() - 1);
}

void Unification::initMaterials()
{
    const int toys = std::ssize(Materials_Name);
    const int first = KWUtility::getRandNum(toys - 1);
    toyNameA = Materials_Name[first];
    // An offset of 1 to 7 among eight toys never leads back to the first. With first at 6 and an
    // offset of 3, the second is 9 % 8 = 1.
    toyNameB = Materials_Name[(first + KWUtility::getRandNum(1, toys - 1)) % toys];
    toyFrameA = SpriteFrameCache::get().getFrame(toyNameA + ".png");
    toyFrameB = SpriteFrameCache::get().getFrame(toyNameB + ".png");
    countA = countB = 0;
    logInfo("A:%s", toyNameA.c_str());
    logInfo("B:%s", toyNameB.c_str());
}

void Unification::splitCell()
{
    boardFrame->setContentSize(CELL_SIZE[level()]);
    // The inner size is read from the frame, so the frame must have been resized first.
    board->setContentSize(boardFrame->getContentBox().grown(-kFrameBorder).size);
    board->removeAllChildren();
    tiles.clear();

    const int side = kSmallestSide + level();
    const float pitch = (board->getContentSize().height - 2 * kBoardMargin) / static_cast<float>(side);
    const auto middleOf = [&](int line) { return kBoardMargin + pitch * (static_cast<float>(line) + 0.5f); };
    const int special = KWUtility::getRandNum(side * side - 1);
    for (int index = 0; index < side * side; ++index) {
        const auto [column, row] = std::div(index, side);
        // The sum's parity alternates between neighbours, which makes a checkerboard of the two
        // cell colours.
        Sprite* cell = Sprite::createWithFrame(kCellFrames[(column + row) % 2]);
        Sprite* tile = index == special ? makeSpecialTile(index) : makeToyTile(index);
        if (!cell || !tile)
            continue;
        cell->setPosition({middleOf(column), middleOf(row)});
        board->addChild(cell);
        addAtCenter(cell, tile);
        tiles.push_back(tile);
    }
}

Sprite* Unification::makeSpecialTile(int cell)
{
    // The draw cannot reach a gift before level 1, nor ice before level 2.
    switch (KWUtility::getRandNum(level())) {
    case kGiftDraw:
        // A gift is in neither count, so a board can be finished with it still there.
        return makeTile(kGiftFrame, GIFT_TAG);
    case kIceDraw: {
        Toy frozen = toy(KWUtility::isOddNumber(cell) ? TOY_A_TAG : TOY_B_TAG);
        // The frozen toy is counted but its tile can never flip, so that count cannot reach 0. The
        // board is finished only by turning the other tiles into the frozen toy.
        ++frozen.count;
        return makeTile(frozen.name + "_ice.png", ICE_TAG);
    }
    default:
        return makeToyTile(cell);
    }
}

Sprite* Unification::makeToyTile(int cell)
{
    // The first cell that is left to chance always shows toy B, so no board is dealt already done.
    const bool showsA = cell % kToyAEvery == 0 || countB > 2 * KWUtility::getRandNum(countB);
    const int tag = showsA ? TOY_A_TAG : TOY_B_TAG;
    ++toy(tag).count;
    return makeTile(toy(tag).frame, tag);
}

bool Unification::onTouchBegan(Vec2 point)
{
    if (!canTouch)
        return false;
    // A tap beside the tiles is not taken and makes no sound. A tap on ice is taken and sounds,
    // but changes nothing.
    const auto hit = std::ranges::find_if(tiles, [&](Sprite* tile) { return tile->containsWorldPoint(point); });
    if (hit == tiles.end())
        return false;
    if ((*hit)->getTag() == GIFT_TAG)
        touchGear();
    else if ((*hit)->getTag() != ICE_TAG)
        flipGrid(*hit);
    playSound(kTapSound);
    return true;
}

void Unification::touchGear()
{
    // With equal counts this picks toy B. The choice is made once, before the loop, and a tile
    // flipped by it is not visited again.
    const int rarer = countA < countB ? TOY_A_TAG : TOY_B_TAG;
    for (Sprite* tile : tiles) {
        if (tile->getTag() == rarer)
            flipGrid(tile);
    }
}

void Unification::flipGrid(Sprite* tile)
{
    // A tile that is still flipping ignores further taps, so each change of tag is followed by its
    // own count.
    if (tile->hasActions())
        return;
    tile->setTag(otherToy(tile->getTag()));
    tile->setFrame(toy(tile->getTag()).frame);
    flash(tile);
    tile->run(sequence(scaleAndBack(kHalfFlipSeconds, kFlipScale), call([=, this] { onFlipEnd(tile); })));
}

void Unification::onFlipEnd(const Sprite* tile)
{
    // A flip that lands after its board or its game has ended counts for nothing.
    if (!canTouch || finished)
        return;
    ++toy(tile->getTag()).count;
    // The tag is already the new toy. With one A and three B, flipping the A makes countB 4 and
    // countA 0, and the board is finished.
    if (--toy(otherToy(tile->getTag())).count == 0)
        next();
}

void Unification::next()
{
    // Shuts out taps and the counts of late flips at once, so one board cannot be scored twice.
    canTouch = false;
    addScore(kPointsPerBoard);
    // The number goes up before the next board is built, since level() takes the board's size and
    // its special tiles from it.
    ++boardNumber;
    playScoreParticle(VisibleRect::center());
    runAfter(kBoardWaitSeconds, [this] { buildNextBoard(); });
}

void Unification::buildNextBoard()
{
    // Also sets both counts back to 0, which must happen before splitCell counts the new tiles.
    initMaterials();
    splitCell();
    for (Node* part : {boardFrame, board}) {
        part->setScale(0);
        part->run(scaleTo(kBoardGrowSeconds, 1));
    }
    runAfter(kBoardGrowSeconds, [this] { onBoardShown(); });
}
