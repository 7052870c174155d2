/*
 * Deals a column of toys and judges swipes against the box of the lowest one. A touch is judged
 * once; a right swipe sends the toy into its box, deals a new one on top, moves the column down
 * and may open another box. A wrong one only shakes the toy. The category name ties it all
 * together: it picks the box's picture, the toy's movement and the box in which the toy belongs.
 * Sorted toys go to a pool, from which new ones are taken first.
 */
#include "MiniGames/Sorting/Classify.h"

#include "AdapterScreen.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/core/Service.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "libs/vrk_extends/KWUtility.h"

using namespace engine;
using namespaceKW::KWUtility;

namespace {

constexpr auto kSheet = "MiniGames/Classify/images.plist";
constexpr auto kBackground = "MiniGames/Classify/Classify_BJ.jpg";
constexpr auto kArmatureFile = "MiniGames/Classify/Classify.ExportJson";
constexpr auto kArmature = "Classify";
constexpr auto kMarkerFrame = "Checked.png";
constexpr auto kRightSound = "MiniGames/Sounds/Sort/correct.mp3";
constexpr auto kWrongSound = "MiniGames/Sounds/Sort/wrong.mp3";

struct BoxSlot {
    Vec2 position;
    Vec2 anchor;
    /// The signs of a swipe towards the box.
    Vec2 direction;
    /// How many toys are sorted, at least, before it opens.
    int sortsToOpen;
};
// Boxes open in this order, so the numbers of sorts must not fall from one slot to the next. The
// list has to stay as long as kBoxes.
constexpr BoxSlot kSlots[] = {
    {{230, 150}, anchor::kBottomRight, {-1, -1}, 0},
    {{410, 150}, anchor::kBottomLeft, {1, -1}, 0},
    {{230, 350}, anchor::kBottomRight, {-1, 1}, 6},
    {{410, 350}, anchor::kBottomLeft, {1, 1}, 13},
};

constexpr Vec2 kMarkerPosition{320, 186.5f};
constexpr int kMarkerZ = 100;
constexpr Vec2 kLowestGear{320, 297};
constexpr Vec2 kRowStep{0, 200};
constexpr int kRows = 4;
constexpr int kGearZ = 50;

constexpr int kSwapsPerGame = 2;
constexpr float kSwipeWidth = 10;
constexpr int kPointsPerSort = 5;
constexpr float kSortSeconds = 0.2f;

/// The categories in the order of their boxes. Each game shuffles on from where the last one left it.
struct CategoryOrder {
    // These names are parts of the box frames and of the shake movements, so they must match the
    // art in both.
    std::array<std::string, std::size(kSlots)> UNIFORM_NAMES{"Feeder", "Plane", "Teat", "ToyBell"};
};

const auto& shuffleCategories()
{
    auto& names = service<CategoryOrder>().UNIFORM_NAMES;
    const int last = static_cast<int>(names.size()) - 1;
    for (int swap = 0; swap < kSwapsPerGame; ++swap) {
        // The bound is included, so both draws cover all the names. They may pick the same one, in
        // which case the swap changes nothing.
        const int first = KWUtility::getRandNum(last);
        names[first].swap(names[KWUtility::getRandNum(last)]);
    }
    return names;
}

/// The game stands on the window's lower edge, within a thumb's reach however tall the window is.
void place(Node* node, Vec2 position)
{
    _G_SetPosition(node, position.x, position.y, BORDER_DESIGN, BORDER_BOTTOM);
}

bool isRightDirection(Vec2 swipe, const BoxSlot& slot)
{
    // A swipe that is exactly level or upright points between two boxes, so it reaches neither.
    return swipe.x * slot.direction.x > 0 && swipe.y * slot.direction.y > 0;
}

void shake(Armature* gear)
{
    gear->play(gear->getName() + "_shake");
}

} // namespace

bool Classify::init()
{
    if (!initWithUI() || !SpriteFrameCache::get().addSheet(kSheet) || !loadArmatures(kArmatureFile))
        return false;
    setBackground(kBackground);
    preloadSounds({kRightSound, kWrongSound});
    setTouchEnable({.began = [this](const Touch&) { return onTouchBegan(); },
                    .moved = [this](const Touch& touch) { onTouchMoved(touch); }});
    // The boxes must exist before the first toys are dealt, since a toy takes its name from its
    // box.
    if (!initBoxes() || !initMarker())
        return false;
    for (int row = 0; row < kRows; ++row) {
        if (!generateGear(row))
            return false;
    }
    return true;
}

bool Classify::initBoxes()
{
    const auto& names = shuffleCategories();
    for (int slot = 0; slot < kBoxes; ++slot) {
        Node* box = boxes[slot] = Sprite::createWithFrame("Box_" + names[slot] + ".png");
        if (!box)
            return false;
        box->setName(names[slot]);
        box->setAnchor(kSlots[slot].anchor);
        // All four boxes are made now, and the closed ones wait unseen until openNextBoxIfDue
        // shows them.
        box->setVisible(slot < openBoxCount);
        place(box, kSlots[slot].position);
        addToContentLayer(box);
    }
    return true;
}

bool Classify::initMarker()
{
    Sprite* marker = Sprite::createWithFrame(kMarkerFrame);
    if (!marker)
        return false;
    marker->setAnchor(anchor::kBottom);
    place(marker, kMarkerPosition);
    addToContentLayer(marker, kMarkerZ);
    return true;
}

Armature* Classify::generateGear(int row)
{
    Armature* gear = gearPool.take();
    if (!gear)
        gear = Armature::create(kArmature);
    if (!gear)
        return nullptr;

    // Draws from the open boxes only. With two open the result is 0 or 1, so no toy comes for a
    // hidden box.
    const int slot = KWUtility::getRandNum(openBoxCount - 1);
    categoriesSeen.set(static_cast<std::size_t>(slot));
    gear->setName(boxes[slot]->getName());
    // The first frame of a category's shake is its toy at rest.
    shake(gear);
    gear->pause();
    // Row 0 lies at a height of 297 and row 3 at 897. Row 4, used by moveDown, starts at 1097 and
    // drops to 897 with the rest.
    place(gear, kLowestGear + kRowStep * static_cast<float>(row));
    addToContentLayer(gear, kGearZ);
    gears.push_back(gear);
    return gear;
}

bool Classify::onTouchBegan()
{
    swipeJudged = false;
    return true;
}

void Classify::onTouchMoved(const Touch& touch)
{
    const Vec2 swipe = touch.location - touch.start;
    // The width is tested first, so smaller movements do not use up the touch's one judgement.
    if (std::abs(swipe.x) > kSwipeWidth && !std::exchange(swipeJudged, true))
        judge(swipe);
}

void Classify::judge(Vec2 swipe)
{
    Armature* gear = gears.front();
    // Toys are named after one of these boxes and no two boxes share a name, so the search finds
    // exactly the right slot.
    const auto slot = std::ranges::find(boxes, gear->getName(), &Node::getName) - boxes.begin();
    if (isRightDirection(swipe, kSlots[slot])) {
        playSound(kRightSound);
        addScore(kPointsPerSort);
        putAway(gear, boxes[slot]);
        // The new toy is dealt before a box can open, so the earliest toy for a new box comes with
        // the next sort.
        moveDown();
        openNextBoxIfDue();
    } else {
        playSound(kWrongSound);
        shake(gear);
    }
}

void Classify::putAway(Armature* gear, const Node* box)
{
    const Vec2 target = box->getBoundingBox().center();
    playScoreParticle(target);
    gears.pop_front();
    ++sortedCount;
    // What is left of its way down the column would carry it past the box.
    gear->stopAllActions();
    // The toy is recycled only after the flight, so it cannot be dealt again while it is still on
    // its way.
    gear->run(sequence(together(moveTo(kSortSeconds, target), scaleTo(kSortSeconds, 0)),
                       call([=, this] { recycleGear(gear); })));
}

void Classify::moveDown()
{
    // A tall window shows the place where the new toy comes in.
    if (Armature* newest = generateGear(kRows)) {
        newest->setOpacity(0);
        newest->run(fadeIn(kSortSeconds));
    }
    // The sorted toy has already left the list and the new one has joined it, so the whole column
    // moves down by one row.
    for (Armature* gear : gears)
        gear->run(moveBy(kSortSeconds, -kRowStep));
}

void Classify::openNextBoxIfDue()
{
    // Toys come for open boxes only, so equal counts mean that each open box has had one. After
    // the third box opens, the fourth waits for a toy of the third's category even if 13 are
    // sorted.
    const bool everyOpenBoxHadAToy = static_cast<int>(categoriesSeen.count()) == openBoxCount;
    // The test for the last box comes first, as it keeps the slot index within the list.
    if (openBoxCount == kBoxes || sortedCount < kSlots[openBoxCount].sortsToOpen || !everyOpenBoxHadAToy)
        return;
    boxes[openBoxCount++]->setVisible(true);
}

void Classify::recycleGear(Armature* gear)
{
    gearPool.push(gear);
    gear->removeFromParent();
    gear->setName("");
    // The flight shrank the toy to nothing, so without this it would be dealt again at scale 0.
    gear->setScale(1);
}
