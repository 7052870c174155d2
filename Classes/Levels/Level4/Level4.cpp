/*
 * Sets up the injection level and runs its first and last parts: swabbing the arm, joining the
 * needle tip to the syringe's base, and laying the plaster. The touch callbacks let alcoholSwab
 * see the tool and then choose by the tool's name, handing the bottle and the assembled needle
 * over to the injection code. A finished swab turns the page to the syringe, and the plaster
 * finishes the last tool. Skipping leads back to the map, with a celebration only for a finished
 * game.
 */
#include "Levels/Level4/Level4.h"

#include "AdapterScreen.h"
#include "AudioHelper.h"
#include "Levels/Common/Plaster.h"
#include "Sounds.h"
#include "engine/core/Format.h"

using namespace engine;

namespace {

constexpr auto kBackground = "Levels/Level4/bj.jpg";
constexpr auto kSheet = "Levels/Level4/level2_images1.plist";
constexpr const char* kArmatureFiles[] = {
    "Levels/Level4/level_4/level_4.ExportJson",
    "Levels/Level4/AlcoholBottle/AlcoholBottle.ExportJson",
    "Levels/Level4/needletube_2/needletube_2.ExportJson",
};
constexpr auto kToolTable = "Levels/Level4/level2_1_tools.csv";
constexpr auto kThanks = "Sounds/voice/thankudoctor.mp3";

constexpr Vec2 kModelPlace{400, 50};
constexpr auto kArmBone = "alcohol";
constexpr float kStripY = 180;
constexpr float kToolSpacing = 50;

constexpr auto kSyringeBase = "needle1";
constexpr auto kNeedleTip = "needle2";
constexpr auto kPaste = "paste";

constexpr float kThanksSeconds = 2;
constexpr float kFarewellSeconds = 2;

std::string plasterButton(int number)
{
    return format("woundplast_U%d.png", number);
}

// The number goes in twice: plaster 3 is "woundplast2_U3_3.png" on the arm, while its button is
// "woundplast_U3.png".
std::string plasterOnArm(int number)
{
    return format("Levels/Level4/woundplast2_U%d_%d.png", number, number);
}

} // namespace

// Setting up

void Level4::loadResourcesAsync()
{
    CustomLevelLayer::loadResourcesAsync();
    addImageAsync(kBackground);
    addSheetAsync(kSheet);
    for (const char* file : kArmatureFiles)
        addArmatureFileInfoAsync(file);
}

bool Level4::init()
{
    if (!initWithUI(ItemPicker::kLayout))
        return false;
    setBackground(kBackground);
    initPaste();
    // The model has to exist before initSpecialTools, which takes the swab's target from one of
    // its bones.
    if (!initModel())
        return false;
    initToolPage();
    initSpecialTools();
    return true;
}

void Level4::initPaste()
{
    pasteBox.prepare(kPlasterCount, plasterButton, [this](int number) { showPaste(number); });
}

bool Level4::initModel()
{
    model = Armature::create("level_4");
    if (!model)
        return false;
    _G_SetPosition(model, kModelPlace.x, kModelPlace.y, BORDER_DESIGN, BORDER_BOTTOM);
    addToContentLayer(model, 0);
    model->play("calm");
    return true;
}

void Level4::initToolPage()
{
    initToolStrip({.table = kToolTable, .y = kStripY, .spacing = kToolSpacing, .numbersOnlyTools = true});
}

void Level4::initSpecialTools()
{
    Node* patch = model->display(kArmBone);
    // The same display is both the swab's target and its patch, and spotOnArm later takes its
    // centre for the syringe and the plaster.
    alcoholSwab.prepare({.target = patch, .targetName = kArmBone, .patch = patch});

    KWTool* tip = getToolByName(kNeedleTip);
    // The tip's target is another tool rather than the model, so both must be in the table; if
    // either is absent, nothing is bound.
    if (const KWTool* base = getToolByName(kSyringeBase); tip && base)
        tip->bindNode(base);
    if (KWTool* paste = getToolByName(kPaste))
        paste->setClickLogicDown(true);
}

void Level4::onEnter()
{
    AudioHelper::getInstance()->playMusic(sounds::kLabMusic, true);
    CustomLevelLayer::onEnter();
}

Vec2 Level4::spotOnArm() const
{
    return model->display(kArmBone)->getWorldCenter();
}

// The tools

void Level4::onToolDown(KWTool* tool, Vec2 point)
{
    CustomLevelLayer::onToolDown(tool, point);
    alcoholSwab.onToolDown(tool);

    const std::string& name = tool->getName();
    // Once the tip is picked up, the hint moves from it to the base that it has to be brought to.
    if (name == kNeedleTip) {
        dismissIndicator();
        showIndicator(kSyringeBase);
    } else if (name == "bottle") {
        showBottleToShake(tool);
    } else if (name == kPaste) {
        pasteBox.open(tool);
    }
}

void Level4::onToolEnterRect(KWTool* tool, const std::string&, Vec2)
{
    alcoholSwab.onToolEnterRect(tool);
    if (tool->getName() == kNeedleTip)
        fitNeedleTip(tool);
    else if (tool->getName() == "needle")
        showNeedle(tool);
}

void Level4::onToolMoveInRect(KWTool* tool, const std::string&, Vec2)
{
    if (alcoholSwab.onToolMoveInRect(tool))
        showNextPage([this](int) { offerNeedleTip(); });
}

void Level4::offerNeedleTip()
{
    skipCurrentTool(); // The syringe's base only lies there.
    showIndicator(kNeedleTip);
}

void Level4::fitNeedleTip(KWTool* tip)
{
    endToolUse(tip);
    tip->removeBoneRect(tip->getBoneName());

    KWTool* base = getToolByName(kSyringeBase);
    base->setImages("needle_1.png"); // Its shadow takes the assembled shape by itself.

    finishTool(tip);
    // The extra one is taken off again in endInjection, so the two adjustments must stay paired.
    ++doneToolCount; // The list shows the base and the tip as two tools.
    playSound(sounds::kPlace);
}

// The plaster

void Level4::uiButtonCallback(Widget* sender, TouchEvent event)
{
    if (!pasteBox.onButton(sender, event))
        CustomLevelLayer::uiButtonCallback(sender, event);
}

void Level4::showPaste(int number)
{
    layPlaster(*this, plasterOnArm(number), spotOnArm(), [this] {
        // The thanks are spoken only when finishLastTool returns true.
        if (finishLastTool(getToolByName(kPaste), kThanksSeconds))
            playSound(kThanks);
    });
}

// The end

void Level4::skip()
{
    CustomLevelLayer::skip();
    backToMapScene();
}

void Level4::backToMapScene()
{
    // A level skipped before its end gets no happy movement and no celebration, but goes back to
    // the map after the same two seconds.
    if (isGameFinish()) {
        model->play("happy", Loop::Once);
        celebrate();
    }
    returnToMapAfter(kFarewellSeconds);
}
