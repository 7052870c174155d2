/*
 * Runs the medicine step as a chain of three animations, whose completion callbacks set up what
 * comes next. Touching the capped bottle opens it, bringing the opened bottle to the spoon pours
 * the medicine, and bringing the spoon to the patient feeds her and finishes the step. The bottle
 * is one tool throughout: its name changes when it is opened, and the touch handlers tell the
 * stages apart by that name.
 */
#include "Levels/Level3/Level3_5.h"

#include "AudioHelper.h"
#include "Sounds.h"
#include "engine/scene/Notifications.h"

using namespace engine;

namespace {

constexpr auto kToolTable = "Levels/Level3/level1_5_tools.csv";
constexpr auto kCappedBottle = "drug";
constexpr auto kOpenBottle = "drug_u";
constexpr auto kSpoon = "spoon";
/// How far from the spoon the bottle begins to pour.
constexpr float kSpoonReach = 50;

constexpr auto kMedicine = "take_medicine";
// Added to the spoon's world centre: with the spoon at (300, 200), the pouring is placed at (140,
// 230).
constexpr Vec2 kFromSpoon{-160, 30};
constexpr Vec2 kFromMouth{-100, 90};
constexpr auto kDrinkSound = "Sounds/Level2/drinking2.mp3";
constexpr float kDrinkDelay = 0.8f;

constexpr float kAdmireSeconds = 3;
constexpr float kLevelEndDelay = 0.5f;

} // namespace

bool Level3_5::init(Level3* owner)
{
    if (!initStep(owner, {kMedicine}))
        return false;
    // initSpecialTools relies on finding its tools by name, so it runs only once the strip has
    // been built.
    if (initToolPage())
        initSpecialTools();
    return true;
}

bool Level3_5::initToolPage()
{
    return initToolStrip({.table = kToolTable, .y = kStripY, .spacing = 80, .start = {-100, 0}, .anchoredRows = 0});
}

void Level3_5::initSpecialTools()
{
    getToolByName(kCappedBottle)->setClickLogicDown(true);
    getToolByName(kSpoon)->bindArmature(patient());
}

// The tools

void Level3_5::onToolDown(KWTool* tool, Vec2 point)
{
    Level3Step::onToolDown(tool, point);
    // The name is the state here: after updateBottleTool the same tool no longer matches, so the
    // cap comes off only once.
    if (tool->getName() == kCappedBottle)
        changeBottlelToArmature(tool);
    else
        dismissIndicator(kOpenBottle);
}

void Level3_5::onToolEnterRect(KWTool* tool, const std::string&, Vec2)
{
    if (tool->getName() == kOpenBottle)
        showPourMedicine(tool);
    else
        showFeedMidicine(tool);
}

/// The armature stands in for the hidden tools until its movement ends.
void Level3_5::playMedicine(const char* movement, Vec2 place, std::function<void()> done)
{
    Armature* medicineArmature = Armature::create(kMedicine);
    medicineArmature->setPosition(place);
    medicineArmature->play(movement, Loop::Once);
    medicineArmature->onComplete([medicineArmature, done = std::move(done)](const std::string&) {
        medicineArmature->removeFromParent();
        done();
    });
    add2ToolsLayer(medicineArmature);
}

void Level3_5::changeBottlelToArmature(KWTool* bottle)
{
    endToolUse(bottle);
    playSound(sounds::kPop);
    playMedicine("De_Cap", bottle->getWorldCenter(), [=, this] { updateBottleTool(bottle); });
}

void Level3_5::updateBottleTool(KWTool* bottle)
{
    KWTool* spoon = getToolByName(kSpoon);
    spoon->lightUp();

    bottle->setName(kOpenBottle);
    bottle->setImages("medicament_U.png");
    bottle->setClickLogicDown(false);
    bottle->setResponsePoint(anchor::kRight);
    // The target's name is set before bindNode, and the rectangle grown below is looked up under
    // that same name.
    bottle->logicData.boneName = kSpoon;
    bottle->bindNode(spoon);
    bottle->updateBoneRect(kSpoon, bottle->getBoneRect(kSpoon).grown(kSpoonReach));
    bottle->setVisible(true);
    showIndicator(bottle);
}

void Level3_5::showPourMedicine(KWTool* bottle)
{
    KWTool* spoon = getToolByName(kSpoon);
    spendTool(bottle);
    spoon->setVisible(false);
    playMedicine("Pour_the_medicine", spoon->getWorldCenter() + kFromSpoon, [=, this] {
        bottle->setVisible(true);
        spoon->setVisible(true);
        spoon->setImages("green_spoon_U2.png");
        setToolDoneWithoutImage(bottle, true);
    });
}

void Level3_5::showFeedMidicine(KWTool* spoon)
{
    const Vec2 mouth = spendTool(spoon);
    react(patient(), "swallow", "well");
    // Timed from the start of the feeding, not from the end of its movement, so a change to the
    // animation's pace needs a new delay.
    runAfter(kDrinkDelay, [] { playSound(kDrinkSound); });
    playMedicine("feeding_cup", mouth + kFromMouth, [=, this] {
        spoon->setImages("green_spoon.png");
        spoon->setVisible(true);
        finishLastTool(spoon, kAdmireSeconds);
    });
}

// Leaving

void Level3_5::skip()
{
    Level3Step::skip();
    // Half a second passes between the base class's skip and the notice that the level has ended,
    // and postAllGameEnd hides the step before it posts that notice.
    runAfter(kLevelEndDelay, [this] { postAllGameEnd(); });
}

void Level3_5::postAllGameEnd()
{
    setVisible(false);
    Notifications::get().post(kLevelEnded);
}
