/*
 * Plays a chain in which each link unlocks the next: the vial opens a cabinet, a finished potion
 * turns the vial into an armature, the tweezers carry cotton to it, and the soaked cotton heals
 * three wounds. Two pointers mark the progress: bigVial is set once the potion is made, and
 * tweezersSprite while the dry cotton is carried. The layer then hands over to Level3_2 and lends
 * it the patient. It shows itself again on kLevelEnded, and the shared IsAllGameFinished decides
 * whether it celebrates before the map.
 */
#include "Levels/Level3/Level3.h"

#include "AdapterScreen.h"
#include "AudioHelper.h"
#include "Levels/Common/MedicineCabinet.h"
#include "Levels/Common/RubSound.h"
#include "Levels/Common/SoakedTool.h"
#include "Levels/Level3/Level3_2.h"
#include "Levels/Level3/Level3_Prescriptives.h"
#include "Sounds.h"
#include "ZOrder.h"
#include "engine/scene/Notifications.h"
#include "libs/vrk_extends/KWTouchableSprite.h"
#include "tools/ToolManager.h"

using namespace engine;
using namespaceKW::KWTouchableSprite;

namespace {

constexpr auto kPatient = "level_3";
constexpr auto kArmatures = {kPatient, Level3_Prescriptives::kBigVial, "vial_1", "vial_2", "vial_3"};
constexpr auto kSheet = "Levels/Level3/level1_images1.plist";
constexpr auto kBackground = "Levels/Level2/bj.jpg";
constexpr auto kToolTable = "Levels/Level3/level1_1_tools.csv";
constexpr auto kGripSound = "Sounds/Level1/Large Metal Clippers.mp3";
constexpr float kPatientY = 330;

constexpr auto kVial = "vial";
constexpr auto kCottonBall = "cottonBall";
constexpr auto kTweezers = "tweezers";
constexpr SoakedTool kSoakedCotton{.name = "tweezers_cotton", .frame = "tweezers_U_5.png", .tip = {0.16f, 0.75f}};
constexpr Vec2 kAboveCottonBall{0, 100};

// The big vial's movements
constexpr auto kGlowing = "Mana_Stone";
constexpr auto kCottonGoesIn = "tweezers";
constexpr auto kCottonComesOut = "tweezers_2";

// The patient's bones: "wound_5_<n>" is the medicine on "wound_<n>".
constexpr auto kWound = "wound";
constexpr auto kMedicine = "wound_5";
constexpr int kWounds = 3;
constexpr float kMedicinePerRub = 4;
constexpr float kHealingFade = 10;

constexpr float kAdmireSeconds = 2.5f;
constexpr float kFireworksSeconds = 2;

} // namespace

void Level3::loadResourcesAsync()
{
    CustomLevelLayer::loadResourcesAsync();
    addSheetAsync(kSheet);
    addImageAsync(kBackground);
    for (const char* name : kArmatures)
        addArmatureFileInfoAsync(Level3Step::armatureFile(name));
}

bool Level3::init()
{
    MedicineCabinet::preload();
    // The layout has to stand before initModel adds the patient to its content layer.
    if (!initWithUI(kCommonLayout) || !initModel())
        return false;
    setBackground(kBackground);
    initToolPage();
    initSpecialTools();
    return true;
}

bool Level3::initModel()
{
    modelArmature = Armature::create(kPatient);
    if (!modelArmature)
        return false;
    addToContentLayer(modelArmature);
    showPatient(kPatientY);
    // The medicine "wound_5_1" to "wound_5_3" starts at opacity 0 instead of being hidden, because
    // rubbing brings it out by raising the opacity.
    for (int wound = 1; wound <= kWounds; ++wound)
        modelArmature->display(numberedBone(kMedicine, wound))->setOpacity(0);
    // This mark belongs to Level3_2, and stays out of sight during the first step.
    setBoneVisible(modelArmature, Level3_2::kHeartMark, 0, false);
    return true;
}

void Level3::initToolPage()
{
    initToolStrip({.table = kToolTable, .y = 190, .spacing = 20, .start = {-200, 0}, .anchoredRows = 0});
}

void Level3::initSpecialTools()
{
    if (KWTool* vial = getToolByName(kVial))
        vial->setClickLogicDown(true);
    KWTool* tweezers = getToolByName(kTweezers);
    if (const KWTool* cottonBall = getToolByName(kCottonBall); cottonBall && tweezers)
        tweezers->bindNode(cottonBall->defaultSprite);
}

void Level3::onEnter()
{
    CustomLevelLayer::onEnter();
    AudioHelper::getInstance()->playMusic(sounds::kLabMusic);
    Notifications::get().observe(this, kLevelEnded, [this](const Value&) { allGameEnd(); });
}

// The patient

void Level3::showPatient(float y)
{
    // Shows the whole layer, not just the patient, since it may be hidden when a later step asks
    // for her.
    setVisible(true);
    _G_SetPosition(modelArmature, kDesignSize.width / 2, y, BORDER_DESIGN, BORDER_BOTTOM);
    modelArmature->play(Level3Step::kCalm);
}

// The tools

void Level3::onToolDown(KWTool* tool, Vec2 point)
{
    CustomLevelLayer::onToolDown(tool, point);
    if (tool->getName() == kVial)
        return openCabinet(tool);
    dismissIndicator(tool->getName());
    playSound(sounds::kPickUp);
}

void Level3::onToolEnterRect(KWTool* tool, const std::string& target, Vec2)
{
    // Only the dry tweezers act on entering a target. Once soaked, the tool goes by
    // kSoakedCotton's name and works through onToolMoveInRect.
    if (tool->getName() != kTweezers)
        return;
    endToolUse(tool);
    tool->removeBoneRect(target);
    setupTweezers();
    playSound(kGripSound);
}

void Level3::onToolMoveInRect(KWTool* tool, const std::string& target, Vec2)
{
    if (tool->getName() != kSoakedCotton.name)
        return;
    playRubSound();
    // showBone returns the opacity reached. If kOpaque is 255, rubs of 4 give 252 after 63 moves,
    // and the 64th has to stop at exactly 255 for this test to hold.
    if (showBone(modelArmature->getBone(target), kMedicinePerRub) == kOpaque)
        healWound(tool, target);
}

// The mana stone

void Level3::openCabinet(KWTool* vial)
{
    ToolManager::getInstance()->toolExitUse();
    Level3_Prescriptives* cabinet = Level3_Prescriptives::create();
    if (!cabinet)
        return;
    // The cabinet reports whether a potion was made. Without one nothing changes here, and the
    // vial keeps its place as a tool.
    cabinet->setFunc([=, this](bool potionMade) {
        if (!potionMade)
            return;
        changeVialToArmature(vial);
        setToolDoneWithoutImage(vial, true);
        skipCurrentTool(); // The cotton ball only lies there for the tweezers.
        showIndicator(kTweezers);
    });
    addChild(cabinet, zorder::kPopup);
    playSound(sounds::kGlassClick);
}

void Level3::changeVialToArmature(KWTool* vial)
{
    // The vial is hidden, not removed: its centre places the armature below, and
    // updateTweezersTool still needs the tool when the cotton flies home.
    vial->setVisible(false);
    bigVial = Armature::create(Level3_Prescriptives::kBigVial);
    bigVial->setName("manaStone");
    bigVial->setPosition(vial->getWorldCenter());
    bigVial->play(kGlowing);
    addToContentLayer(bigVial, zorder::kToolStrip);
}

void Level3::setupTweezers()
{
    // A sprite that can be dragged stands in for the tool during the carry, so dipping is judged
    // by the overlap in checkTweezers and not by the tool's target rectangles.
    tweezersSprite = KWTouchableSprite::createWithSpriteFrameName("tweezers_U.png");
    tweezersSprite->setName("dryCotton");
    tweezersSprite->setPosition(getToolByName(kCottonBall)->getWorldCenter() + kAboveCottonBall);
    tweezersSprite->setTouchEnable({
        .began =
            [this](const Touch& touch) {
                // They are picked up again, with the cotton, and click as a tool does.
                const bool hit = tweezersSprite->containsWorldPoint(touch.location);
                if (hit)
                    playSound(sounds::kPickUp);
                // Claims the touch only if it began on the tweezers, so that dragging elsewhere
                // does not move them.
                return hit;
            },
        .moved =
            [this](const Touch& touch) {
                // Follows the finger's change, not its position, so the tweezers don't jump to it:
                // from (100, 100) to (110, 95) they move by (10, -5).
                tweezersSprite->setPosition(tweezersSprite->getPosition() + touch.delta());
                // Has to stay the last step of this handler, because dipCotton removes the sprite
                // and clears the pointer to it.
                if (checkTweezers())
                    dipCotton();
            },
    });
    add2ToolsLayer(tweezersSprite);
    showIndicator(kVial);
}

bool Level3::checkTweezers() const
{
    // Both pointers must be set, which holds from the potion until the dip. World boxes are
    // compared because the two nodes hang in different layers.
    return tweezersSprite->getWorldBox().intersects(bigVial->display("big_vial")->getWorldBox());
}

void Level3::dipCotton()
{
    // Clears the member as the sprite goes, so that no pointer to a removed node is left behind.
    std::exchange(tweezersSprite, nullptr)->removeFromParent();
    dismissIndicator();
    bigVial->play(kCottonGoesIn);
    // One callback carries two movements in turn: the end of "tweezers" starts "tweezers_2", whose
    // end turns the tool into soaked cotton. The glow that follows matches neither name, so its
    // end does nothing.
    bigVial->onComplete([this](const std::string& movement) {
        if (movement == kCottonGoesIn) {
            bigVial->play(kCottonComesOut);
        } else if (movement == kCottonComesOut) {
            updateTweezersTool();
            bigVial->play(kGlowing);
        }
    });
}

void Level3::updateTweezersTool()
{
    KWTool* tweezers = getToolByName(kTweezers);
    // The new bone name and count are set before the binding, so that it aims the tool at the
    // three medicine bones.
    tweezers->logicData.boneName = kMedicine;
    tweezers->logicData.boneCount = kWounds;
    tweezers->bindArmature(modelArmature);
    flyHomeSoaked(*this, *tweezers, *getToolByName(kVial), kSoakedCotton);
}

void Level3::healWound(KWTool* cotton, const std::string& medicine)
{
    AudioHelper::getInstance()->stopLoopSound();
    playSound(sounds::kMagic);
    fadeBoneAuto(modelArmature->getBone(medicine), kHealingFade);
    // The wound's name comes from the medicine's last underscore: "wound_5_2" gives "_2", and so
    // "wound_2".
    fadeBoneAuto(modelArmature->getBone(kWound + medicine.substr(medicine.rfind('_'))), kHealingFade);
    sparkleAt(cotton->getBoneRect(medicine).center());
    Level3Step::react(modelArmature, "relieved");

    // The rectangle was needed for the sparkle above. It goes before the arrows are drawn again,
    // so that the healed wound gets none.
    cotton->removeBoneRect(medicine);
    dismissIndicator();
    CustomLevelLayer::onToolDown(cotton, {}); // Points at the wounds that are still open.
    if (finishLastTool(cotton, kAdmireSeconds))
        doneToolCount = getToolsNumber();
}

// Leaving

void Level3::skip()
{
    CustomLevelLayer::skip();
    // The first step sets the flag outright, while Level3Step::skip can only keep it or turn it
    // false.
    IsAllGameFinished = isGameFinish();
    goTo1_2();
}

void Level3::goTo1_2()
{
    // Wounds and medicine are hidden whatever their state, so that a skip in mid-treatment leaves
    // none for the next step.
    for (const char* bone : {kWound, kMedicine})
        setBoneVisible(modelArmature, bone, kWounds, false);
    modelArmature->play(Level3Step::kCalm);
    // Still null if the step was skipped before a potion was made.
    if (bigVial)
        std::exchange(bigVial, nullptr)->removeFromParent();
    handOverTo(Level3_2::create(this));
}

void Level3::allGameEnd()
{
    setVisible(true);
    toolPlate->setVisible(true);
    backToMapScene();
}

void Level3::backToMapScene()
{
    // The flag affects only the celebration; the return to the map follows after 2 seconds either
    // way.
    if (IsAllGameFinished) {
        modelArmature->play("happy", Loop::Once);
        celebrate();
    }
    returnToMapAfter(kFireworksSeconds);
}
