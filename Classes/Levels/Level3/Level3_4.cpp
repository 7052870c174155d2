/*
 * Runs the plaster, the blood drop and the microscope as one chain, in which each part makes the
 * next one possible. Choosing a plaster brings in the shelf; the shelf, played in stretches by
 * taps on the straw's bulb, carries the drop to the glass; the glass then gets the microscope as
 * its target. Level3_4_FindBlood opens on top and reports back through backFromFindBlood, which
 * ends the step. Her arm is still drawn by Level3_3, reached through previousStep, so that step
 * has to live as long as this one.
 */
#include "Levels/Level3/Level3_4.h"

#include "AudioHelper.h"
#include "Levels/Common/Plaster.h"
#include "Levels/Level3/Level3.h"
#include "Levels/Level3/Level3_3.h"
#include "Levels/Level3/Level3_4_FindBlood.h"
#include "Levels/Level3/Level3_5.h"
#include "Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "libs/vrk_extends/KWArmature.h"

using namespace engine;

namespace {

constexpr auto kToolTable = "Levels/Level3/level1_4_tools.csv";
constexpr auto kPaste = "paste";
constexpr auto kStraw = "straw";
constexpr auto kGlass = "glass";
constexpr float kStrawExtraReach = 40;
constexpr float kStrawArrowGap = 10;

// The shelf's movements and frames
constexpr int kTubeStandsFrame = 30;
constexpr auto kStrawFills = "Draw_blood";
constexpr int kStrawStandsFrame = 10;
constexpr auto kStrawDrips = "Extruding";

constexpr auto kBulb = "straw_1";
constexpr Vec2 kBesideBulb{10, 140};
constexpr Vec2 kAboveGlass{0, 30};
constexpr float kCarrySeconds = 0.8f;

constexpr float kMicroscopeY = 500;
constexpr Vec2 kMicroscopeStage{93, 58};
/// The pause before the microscope view, and after it.
constexpr float kPauseSeconds = 0.5f;

constexpr float kPatientYForMedicine = 300;

// The number goes in twice: 3 gives "Levels/Level3/woundplast_U3_3.png".
std::string plasterPicture(int number)
{
    return format("Levels/Level3/woundplast_U%d_%d.png", number, number);
}

} // namespace

bool Level3_4::init(Level3* owner, Level3_3* step3)
{
    Level3_4_FindBlood::preload();
    if (!initStep(owner, {}, ItemPicker::kLayout) || !initModel())
        return false;
    previousStep = step3;
    initPaste();
    if (initToolPage())
        initSpecialTools();
    return true;
}

void Level3_4::initPaste()
{
    pasteBox.prepare(kPlasterCount, plasterPicture, [this](int number) { showPaste(number); });
}

bool Level3_4::initModel()
{
    shelfArmature = namespaceKW::KWArmature::create(kShelf);
    if (!shelfArmature)
        return false;
    shelfArmature->setName("shelf");
    shelfArmature->setVisible(false);
    // Matches the state in which step 3 sent its shelf away, with the tube already put in. It
    // stays hidden until the plaster is on.
    holdShelfAt(kTubeGoesOnShelf, kTubeStandsFrame);
    addToContentLayer(shelfArmature, kShelfZ);
    return true;
}

bool Level3_4::initToolPage()
{
    return initToolStrip({.table = kToolTable, .y = kStripY, .spacing = 40});
}

void Level3_4::initSpecialTools()
{
    getToolByName(kPaste)->setClickLogicDown(true);
    Sprite* straw = getToolByName(kStraw)->defaultSprite;
    const Size size = straw->getContentSize();
    // Only the width grows: a straw of 100 by 200 becomes 140 by 200.
    straw->setContentSize({size.width + kStrawExtraReach, size.height});
}

// The tools

void Level3_4::onToolDown(KWTool* tool, Vec2 point)
{
    Level3Step::onToolDown(tool, point);
    if (tool->getName() != kPaste)
        return dismissIndicator(tool->getName());
    pasteBox.open(tool);
    tool->setVisible(false);
}

void Level3_4::onToolEnterRect(KWTool* tool, const std::string&, Vec2)
{
    spendTool(tool);
    // Whatever isn't the straw is treated as the glass, so a further tool with a target would need
    // its own branch.
    if (tool->getName() == kStraw)
        setupShelfDrawBlood();
    else
        putGlassOnStage();
}

// The plaster

void Level3_4::uiButtonCallback(Widget* sender, TouchEvent event)
{
    // The picker is asked first, and the base class gets just the events that it turns down.
    if (!pasteBox.onButton(sender, event))
        Level3Step::uiButtonCallback(sender, event);
}

void Level3_4::showPaste(int number)
{
    previousStep->cheerUp();
    layPlaster(*this, plasterPicture(number), previousStep->getVeinCenter(), [this] {
        finishTool(getToolByName(kPaste));
        skipCurrentTool(); // The glass waits until there is blood on it.
        showShelf();
    });
}

// The straw

void Level3_4::holdShelfAt(const char* movement, int frame)
{
    // The movement has to be chosen before the frame, which is counted within it. It is played
    // once and not looped, so that after a later resume() it can reach its end and call
    // onComplete.
    shelfArmature->play(movement, Loop::Once);
    shelfArmature->goToFrame(frame);
    shelfArmature->pause();
}

void Level3_4::showShelf()
{
    shelfArmature->setVisible(true);
    slideIn(shelfArmature, kShelfY, [this] {
        KWTool* straw = getToolByName(kStraw);
        // The straw gets its target when the shelf has arrived, so it can't be used on a shelf
        // that is still moving.
        straw->bindArmature(shelfArmature);
        // From the straw's centre to its upper edge, 10 to the left: a centre at (300, 170) and a
        // height of 200 put the arrow at (290, 270).
        const Vec2 offset{-kStrawArrowGap, straw->getContentSize().height / 2};
        showIndicator(straw->getWorldCenter() + offset, DIRECTION_RIGHT, kStraw);
    });
}

void Level3_4::setupShelfDrawBlood()
{
    playSound(sounds::kPlace);
    holdShelfAt(kStrawFills, kStrawStandsFrame);
    askForSqueeze();

    shelfArmature->setTouchEnable({.began = [this](const Touch& touch) { return squeeze(touch.location); }});
    // Frame events cut the movement into stretches. Each one stops it and waits for another tap:
    // with two events after the starting frame, three taps are needed, and the last one runs on to
    // onComplete.
    shelfArmature->onFrameEvent([this](const std::string&) {
        shelfArmature->pause();
        squeezeEnabled = true;
    });
    shelfArmature->onComplete([this](const std::string&) { extractBlood(); });
}

void Level3_4::askForSqueeze()
{
    squeezeEnabled = true;
    showIndicator(shelfArmature->getPosition() + kBesideBulb, DIRECTION_LEFT);
}

bool Level3_4::squeeze(Vec2 finger)
{
    if (!squeezeEnabled || !shelfArmature->display(kBulb)->containsWorldPoint(finger))
        return false;
    // Off until the next frame event or askForSqueeze, so tapping again while the straw moves does
    // nothing.
    squeezeEnabled = false;
    playSound(sounds::kSquirt);
    shelfArmature->resume();
    return true;
}

void Level3_4::extractBlood()
{
    KWTool* glass = getToolByName(kGlass);
    dismissIndicator();
    // The dripping movement has to run through on one tap, without the pauses of the filling one.
    shelfArmature->onFrameEvent(nullptr);
    holdShelfAt(kStrawDrips, 0);
    // The last squeeze left squeezeEnabled false, so the bulb ignores taps on the way.
    // askForSqueeze turns it on again above the glass.
    shelfArmature->run(sequence(moveTo(kCarrySeconds, glass->getWorldCenter() + kAboveGlass, ease::sineInOut),
                                call([this] { askForSqueeze(); })));
    // Replaces the handler from setupShelfDrawBlood, which would otherwise call extractBlood again
    // at the end of the dripping. The movement is paused until the next tap, so the change comes
    // in time.
    shelfArmature->onComplete([=, this](const std::string&) {
        dismissIndicator();
        std::exchange(shelfArmature, nullptr)->removeFromParent();
        updateGlassTool(glass);
        showMicroscope(glass);
    });
}

// The microscope

void Level3_4::updateGlassTool(KWTool* glass)
{
    glass->setImages("glass_2.png");
    // showPaste passed the glass over with skipCurrentTool; with blood on it, it can be used.
    glass->setEnable(true);
}

void Level3_4::showMicroscope(KWTool* glass)
{
    microscopeSprite = Sprite::createWithFrame("microscope.png");
    add2ToolsLayer(microscopeSprite);
    slideIn(microscopeSprite, kMicroscopeY, [=, this] {
        glass->bindNode(microscopeSprite);
        showIndicator(glass);
    });
}

void Level3_4::putGlassOnStage()
{
    Sprite* glass = Sprite::createWithFrame("small_glass.png");
    // A place on the microscope's own picture, since the glass becomes its child and is removed
    // along with it.
    glass->setPosition(kMicroscopeStage);
    microscopeSprite->addChild(glass);
    playSound(sounds::kGlassClick);
    runAfter(kPauseSeconds, [this] { gotoFindBlood(); });
}

void Level3_4::gotoFindBlood()
{
    // The view would hide a question, and leave it to be answered long after it was asked.
    if (isPopupOpen())
        return runAfter(kPauseSeconds, [this] { gotoFindBlood(); });

    if (Node* view = Level3_4_FindBlood::create(this))
        addNewScene(view);
}

void Level3_4::backFromFindBlood()
{
    std::exchange(microscopeSprite, nullptr)->removeFromParent();
    runAfter(kPauseSeconds, [this] {
        // Neither the straw nor the glass goes through finishTool, so the count is set to the full
        // number before the step is ended.
        doneToolCount = getToolsNumber();
        setGameFinish(false);
    });
}

// Leaving

void Level3_4::skip()
{
    Level3Step::skip();
    goTo1_5();
}

void Level3_4::goTo1_5()
{
    ownerLevel->showPatient(kPatientYForMedicine);
    // The arm was left showing beneath this step, so both have to be hidden before the medicine
    // step.
    previousStep->setVisible(false);
    setVisible(false);
    handOverTo(Level3_5::create(ownerLevel));
}
