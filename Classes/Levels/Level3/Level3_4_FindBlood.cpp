/*
 * Shows a slide through a movable lens and lets the player search it for blood cells. A timer
 * moves the lens by the joystick's offset, and when the filter reports a cell under it, getTarget
 * takes that cell off the search list and fills an icon in the strip. When the list is empty the
 * back button appears, and pressing it returns control to Level3_4. The list kept by the filter is
 * the one record of progress: which icon and voice come next is worked out from its length.
 */
#include "Levels/Level3/Level3_4_FindBlood.h"

#include "AudioHelper.h"
#include "Levels/Level3/Level3_4.h"
#include "Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "layers/VisibleRect.h"
#include "libs/vrk_extends/KWFilter.h"
#include "services/AdsManager.h"

#include <array>

using namespace engine;
using namespace namespaceKW;

namespace {

constexpr auto kLayout = "UI/back.ExportJson";
constexpr auto kSheet = "Levels/microscope.plist";
constexpr auto kSlide = "Levels/Level3/findBlood_bg.jpg";
constexpr auto kCellFrame = "hemocyte.png";

struct Cell {
    const char* name;
    /// On the slide.
    Vec2 place;
};
constexpr Cell hemocyte1{"blood_1", {500, 720}};
constexpr Cell hemocyte2{"blood_2", {200, 700}};
constexpr Cell hemocyte3{"blood_3", {220, 380}};
// The number of cells must match the voices below and the icons made in initBanner, because a
// find's number is used as an index into both.
constexpr std::array kCells{hemocyte1, hemocyte2, hemocyte3};
/// For the first, second and third find.
constexpr std::array kFindVoices{"Levels/VoiceOver/find1.mp3", "Levels/VoiceOver/find2.mp3",
                                 "Levels/VoiceOver/find1.mp3"};

constexpr int kControlsZ = 50;
constexpr Vec2 kJoystickMargin{20, 20};
constexpr auto kLensTimer = "lens";
constexpr float kLensInterval = 0.01f;
/// The share of the thumb's offset that the lens travels in one step.
constexpr float kLensSpeed = 0.05f;

constexpr auto kStrip = "Levels/Level3/findBlood_bg1.png";
constexpr float kStripY = -105;
constexpr float kIconSpacing = 200;
constexpr float kIconY = 200;

constexpr float kPulseSeconds = 0.3f;
constexpr float kPulseScale = 1.2f;
constexpr float kCloseDelay = 0.1f;

/// A slide that filled a tall window would put a cell behind the strip in a short one, so it goes on in mirror images.
void extendUpAndDown(Sprite* slide)
{
    const Size size = slide->getContentSize();
    for (const float side : {-1.f, 1.f}) {
        Sprite* mirror = Sprite::createWithTexture(slide->getTexture());
        mirror->setFlippedY(true);
        // A slide 1000 high has its middle at 500, so the mirror images are centred at -500 and
        // 1500. Flipping them makes the picture meet itself at each seam.
        mirror->setPosition(size.center() + Vec2{0, side * size.height});
        slide->addChild(mirror, -1);
    }
}

void fillIcon(Sprite* icon)
{
    Sprite* cell = Sprite::createWithFrame(kCellFrame);
    cell->setName("foundCell");
    cell->setPosition(icon->getContentSize().center());
    icon->addChild(cell);
    CustomLevelLayer::addTurnSparkle(icon);
}

} // namespace

void Level3_4_FindBlood::preload()
{
    SpriteFrameCache::preloadSheet(kSheet);
    for (const char* picture : {kSlide, kStrip})
        TextureCache::get().load(picture);
}

bool Level3_4_FindBlood::init(Level3_4* owner)
{
    // The order counts: the sheet has to be in before initFilter and initBanner ask for frames by
    // name.
    if (!initWithFile(kLayout) || !SpriteFrameCache::get().addSheet(kSheet) || !initFilter() || !initBanner())
        return false;
    ownerStep = owner;
    addToBgLayer(ColorLayer::create(kBlack));
    initJoystick();
    swallowTouches();
    backButton = findUIChildByName("btn_back");
    // Hidden until the last cell is found, which keeps the player from closing the view early with
    // it.
    backButton->setVisible(false);
    return true;
}

bool Level3_4_FindBlood::initFilter()
{
    Sprite* lens = Sprite::createWithFrame("stencil.png");
    Sprite* slide = Sprite::create(kSlide);
    filter = KWFilter::create(lens, slide);
    if (!filter)
        return false;
    addToContentLayer(filter);
    extendUpAndDown(slide);

    const Vec2 room = VisibleRect::visibleSize().center() - lens->getContentSize().center();
    // Starts the lens in the upper left corner, measured from the middle of the window: with a
    // window of 800 by 1200 and a lens of 200 by 200 it is placed at (-300, 500).
    lens->setPosition({-room.x, room.y});
    Sprite* rim = Sprite::createWithFrame("found.png");
    rim->setName("lens");
    rim->setPosition(lens->getPosition());
    filter->addFilterEffect(rim);

    for (const auto& [name, place] : kCells) {
        Sprite* cell = Sprite::createWithFrame(kCellFrame);
        cell->setName(name);
        cell->setPosition(place);
        // As a child of the slide, the cell keeps its place on the picture whatever the window's
        // size.
        slide->addChild(cell);
        // The name is the key that the listener gets back and that getTarget uses to remove the
        // cell.
        filter->addCheckObject(name, cell);
    }
    filter->setOverlapListener([this](const std::string& cell, const Rect&) { getTarget(cell); });
    return true;
}

void Level3_4_FindBlood::initJoystick()
{
    joystick = KWJoystick::createWithFrameName("lens_1.png", "lens.png");
    joystick->setPosition(VisibleRect::rightTop() - joystick->getContentSize().center() - kJoystickMargin);
    joystick->setJoystickPositionChangeHandler(
        [this](Vec2, Vec2, KWJoystickEnum way) { joystickPositionChanged(way); });
    joystick->setActive();
    addToContentLayer(joystick, kControlsZ);
    // The timer runs all the time, and moveJoystick does nothing while the stick is at rest. An
    // offset of 60 moves the lens by 3 in each step.
    every(kLensInterval, kLensTimer, [this] { moveJoystick(); });
}

bool Level3_4_FindBlood::initBanner()
{
    Sprite* strip = Sprite::create(kStrip);
    if (!strip)
        return false;
    strip->setAnchor(anchor::kBottom);
    // The strip's lowest 105 units lie below the window, so icons at a height of 200 in it appear
    // 95 above the window's bottom.
    strip->setPosition(VisibleRect::bottom() + Vec2{0, kStripY});
    addToContentLayer(strip, kControlsZ);

    for (const float x : {-kIconSpacing, 0.f, kIconSpacing}) {
        Sprite* icon = foundIcons.emplace_back(Sprite::createWithFrame("empty_icon.png"));
        // Offsets of -200, 0 and 200 from the middle of the strip. The icons are stored from left
        // to right, the order in which they are filled.
        icon->setPosition({strip->getContentSize().width / 2 + x, kIconY});
        strip->addChild(icon);
    }
    return true;
}

void Level3_4_FindBlood::onEnter()
{
    KWWidgetLayer::onEnter();
    AdsManager::getInstance()->setVisiable(ADS_TYPE_BANNER, false);
}

void Level3_4_FindBlood::onExit()
{
    KWWidgetLayer::onExit();
    // Undoes what onEnter did, so the banner comes back however the view is left.
    AdsManager::getInstance()->setVisiable(ADS_TYPE_BANNER, true);
}

// Searching

void Level3_4_FindBlood::moveJoystick()
{
    if (joystickDirection != JOYSTICK_NONE)
        filter->move(joystick->getVelocity() * kLensSpeed);
}

void Level3_4_FindBlood::getTarget(const std::string& cell)
{
    // Has to be worked out before the cell is removed. The three finds see 3, 2 and 1 cells left,
    // which gives 0, 1 and 2; after the removal the last would give 3, past the end of both
    // arrays.
    const auto foundBefore = std::ssize(kCells) - filter->getCheckCount();
    filter->removeCheckRect(cell);
    // Icons fill in the order of finding, whichever cell it was.
    fillIcon(foundIcons[foundBefore]);
    playSound(kFindVoices[foundBefore]);
    playSound(sounds::kDone);

    if (filter->isCheckListEmpty()) {
        backButton->setVisible(true);
        backButton->run(forever(scaleAndBack(kPulseSeconds, kPulseScale)));
    }
}

// Leaving

void Level3_4_FindBlood::uiButtonCallback(Widget*, TouchEvent event)
{
    if (event == TouchEvent::Began)
        playSound(sounds::kButton);
    if (event != TouchEvent::Ended)
        return;
    // From here until the view closes the lens must stand still and report nothing more, so the
    // overlap test, the joystick and the timer are all stopped.
    filter->setOverlapEnable(false);
    joystick->setDisable();
    cancelTimer(kLensTimer);
    runAfter(kCloseDelay, [this] { closeView(); });
}

void Level3_4_FindBlood::closeView()
{
    // Comes before the removal, since removing the view may destroy it, and ownerStep with it.
    ownerStep->backFromFindBlood();
    removeFromParent();
}
