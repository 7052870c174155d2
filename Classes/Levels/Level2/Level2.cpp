/*
 * Runs a treatment step in which five tools clear marks from one shared patient armature. Tools
 * are told apart by name: tweezers, laser, needle and cup act once on entering a target, while the
 * paper works by moving about inside it. The patient's bones are the targets, and an effect fades
 * or plucks the bone it hits. Most effects outlast the method that starts them, so callbacks make
 * the tool visible again and report it finished. Skipping calms the patient and hands over to
 * Level2_2, which goes on using this object.
 */
#include "Levels/Level2/Level2.h"

#include "AdapterScreen.h"
#include "AudioHelper.h"
#include "Levels/Common/SidePlate.h"
#include "Levels/Common/SuctionCup.h"
#include "Levels/Level2/Level2_2.h"
#include "Sounds.h"
#include "engine/actions/Actions.h"
#include "tools/ToolManager.h"

using namespace engine;

namespace {

constexpr auto kBackground = "Levels/Level2/bj.jpg";
constexpr auto kSheet = "Levels/Level2/level2_images1.plist";
/// The patient.
constexpr auto modelName = "level_2";
constexpr auto modelFile = "Levels/Level2/level_2/level_2.ExportJson";
constexpr auto kArmatureFiles = {modelFile, "Levels/Level2/syringe/syringe.ExportJson",
                                 "Levels/Level2/laser/laser.ExportJson", "Levels/Level2/bb/bb.ExportJson",
                                 "Levels/Level2/Pus/Pus.ExportJson"};
constexpr auto kToolTable = "Levels/Level2/level1_1_tools.csv";
constexpr auto kPickUpSound = "Sounds/Level1/Large Metal Clippers.mp3";
constexpr float kModelBelowTop = 300;
constexpr float kStripY = 190;
constexpr int kEffectZ = 200;

/// Opacity lost every tenth of a second under the laser and after the needle.
constexpr float kFadeStep = 10;
constexpr auto kBeam = "beam";
constexpr Vec2 kLaserOffset{42, -98};
constexpr float kNeedleReach = 20;
constexpr float kPrickSeconds = 0.2f;

// Opacity lost with each reported move of the paper. On a scale of 0 to 255, a full smudge is gone
// after 85 moves.
constexpr float kFadePerWipe = 3;
constexpr float kFadePerCupRub = 2;
constexpr float kRubSoundInterval = 0.7f;
constexpr float kCupReach = 30;
constexpr Vec2 kCupHintOffset{-10, 0};
constexpr float kCupReturnSeconds = 0.5f;

void playRubbingSound()
{
    AudioHelper::getInstance()->playLoopSound(sounds::kRub, kRubSoundInterval, 1);
}

} // namespace

// Setting up

void Level2::loadResourcesAsync()
{
    CustomLevelLayer::loadResourcesAsync();
    addImageAsync(kBackground);
    addSheetAsync(kSheet);
    for (const char* file : kArmatureFiles)
        addArmatureFileInfoAsync(file);
}

bool Level2::init()
{
    Level2_2::preload();
    if (!initWithUI(kCommonLayout))
        return false;
    setBackground(kBackground);
    scalePlate = SidePlate::addTo(*this, {.plate = "Levels/Level2/plate_1.png",
                                          .holding = "Levels/Level2/tweezer_u1.png",
                                          .scale = "Levels/Level2/scale_2_1.png"});
    // The patient comes before the tools, because initToolPage binds them to her.
    if (!initModel())
        return false;
    initToolPage();
    return true;
}

bool Level2::initModel()
{
    model = Armature::create(modelName);
    if (!model)
        return false;
    _G_SetPosition(model, kDesignSize.width / 2, kModelBelowTop, BORDER_DESIGN, BORDER_TOP);
    addToContentLayer(model, 0);
    calmDown();
    // The lights belong to the second step. One fade by the full kOpaque takes each from sight at
    // once, and Level2_2 brightens them again.
    for (int number = 1; number <= kLightCount; ++number)
        fadeBone(model->getBone(numberedBone("light", number)), kOpaque);
    return true;
}

void Level2::initToolPage()
{
    initToolStrip({.table = kToolTable, .y = kStripY});
    bindTools(model);
    if (KWTool* needle = getToolByName("needle")) {
        // Walks a copy of the rectangles, so that updating the needle's own cannot disturb the
        // loop. Each prick spot is widened by kNeedleReach, which makes small spots easier to hit.
        for (const auto& [name, rect] : std::map(needle->getTargetRects()))
            needle->updateBoneRect(name, rect.grown(kNeedleReach));
    }
}

void Level2::onEnter()
{
    AudioHelper::getInstance()->playMusic(sounds::kSurgeryMusic);
    CustomLevelLayer::onEnter();
}

void Level2::onExit()
{
    AudioHelper::getInstance()->stopAllSound();
    CustomLevelLayer::onExit();
}

// The patient

void Level2::react(const std::string& movement)
{
    model->play(movement);
    model->onComplete([this](const std::string&) { calmDown(); });
}

void Level2::calmDown()
{
    // Drops the callback that react set before "calm" starts, so that the end of "calm" cannot
    // call this method again.
    model->onMovementEvent(nullptr);
    model->play("calm");
}

// The tools

void Level2::onToolDown(KWTool* tool, Vec2 point)
{
    const std::string& name = tool->getName();
    if (name == "laser" || name == "needle")
        playSound(kPickUpSound);
    else if (name == "bb")
        playSound(sounds::kPop);
    else if (name == "paper")
        dismissIndicator(); // Those left from the last smudge, which the new ones replace.
    // Follows the dismissal above, because this call puts up the new arrows.
    CustomLevelLayer::onToolDown(tool, point);
}

// The paper is missing from these branches because it rubs, and is handled in onToolMoveInRect.
void Level2::onToolEnterRect(KWTool* tool, const std::string& target, Vec2)
{
    const std::string& name = tool->getName();
    if (name == "tweezer")
        pluckScale(tool, target);
    else if (name == "laser")
        burnDot(tool, target);
    else if (name == "needle")
        prickSpot(tool, target);
    else if (name == "bb")
        drawOutPimple(tool, target);
}

void Level2::onToolMoveInRect(KWTool* tool, const std::string& target, Vec2)
{
    if (tool->getName() == "paper")
        wipeSmudge(tool, target);
}

void Level2::pluckScale(KWTool* tweezers, const std::string& target)
{
    react("wince");
    // The side plate does the plucking with the bone's own picture, and the tweezers are finished
    // when it calls back.
    scalePlate->pluck(tweezers, target, model->display(target), [=, this] { finishTool(tweezers); });
}

void Level2::burnDot(KWTool* laser, const std::string& target)
{
    endToolUse(laser);
    react("rest");
    playSound(sounds::kBuzz);

    if (Armature* laserArmature = Armature::create("laser")) {
        laserArmature->setName(kBeam);
        // The rectangle's centre is read here, before the rectangle is removed below. A centre of
        // (300, 400) puts the beam's armature at (342, 302).
        laserArmature->setPosition(laser->getBoneRect(target).center() + kLaserOffset);
        laserArmature->play("Animation1");
        add2ToolsLayer(laserArmature, kEffectZ);
    }
    laser->removeBoneRect(target);

    // The end of the fade drives the rest: the beam is dealt with, the patient calmed and the
    // laser given back. At 10 every tenth of a second, a dot at 255 takes about 2.6 seconds.
    fadeBoneAuto(model->getBone(target), kFadeStep, [=, this] {
        resetToolsLayer(kBeam);
        calmDown();
        laser->setVisible(true);
        finishTool(laser);
    });
}

void Level2::prickSpot(KWTool* needle, const std::string& target)
{
    endToolUse(needle);
    react("wince");
    playSound(sounds::kSquelch);
    const Vec2 spot = needle->getBoneRect(target).center();
    needle->removeBoneRect(target);
    // Nothing waits for this fade. The needle comes back after kPrickSeconds, while the spot may
    // still be fading and the pus still playing.
    fadeBoneAuto(model->getBone(target), kFadeStep);

    if (Sprite* point = Sprite::createWithFrame("needle_U.png")) {
        point->setAnchor(anchor::kTopLeft);
        point->setPosition(spot);
        point->run(sequence(delay(kPrickSeconds), removeSelf()));
        add2ToolsLayer(point);
    }
    if (Armature* pus = Armature::create("Pus")) {
        pus->setPosition(spot);
        pus->play("Pus");
        // The pus takes itself out of the layer when its movement ends, so no member has to keep
        // track of it.
        pus->onComplete([pus](const std::string&) { pus->removeFromParent(); });
        add2ToolsLayer(pus, kEffectZ);
    }
    runAfter(kPrickSeconds, [=, this] {
        needle->setVisible(true);
        finishTool(needle);
    });
}

void Level2::wipeSmudge(KWTool* paper, const std::string& target)
{
    playRubbingSound();
    // fadeBone returns the opacity that is left, so the steps below wait for the move that brings
    // it to 0.
    if (fadeBone(model->getBone(target), kFadePerWipe) > 0)
        return;
    react("giggle");
    paper->removeBoneRect(target);
    // The arrows stay, to show where the paper is wanted next, until it is done. No release is reported after this.
    AudioHelper::getInstance()->stopLoopSound();
    ToolManager::getInstance()->toolExitUse();
    finishTool(paper);
}

void Level2::drawOutPimple(KWTool* cup, const std::string& target)
{
    endToolUse(cup);
    react("wince");
    const Vec2 spot = cup->getBoneRect(target).center();
    const Bone* pimple = model->getBone(target);
    cup->removeBoneRect(target);

    // This callback and the next copy what they use, since the cup may call them after this method
    // has returned. The sound depends on wasWaiting, but the pimple fades with every call.
    const auto rubbed = [pimple](bool wasWaiting) {
        if (wasWaiting)
            playRubbingSound();
        fadeBone(pimple, kFadePerCupRub);
    };
    const auto poppedOff = [=, this] {
        playSound(sounds::kMagic);
        sparkleAt(spot);
        // Takes whatever the rubbing left. After 30 rubs at 2 each, a pimple that began at 255
        // still has 195, which goes in one step.
        fadeBone(pimple, kOpaque);
        react("giggle");
        runAfter(kCupReturnSeconds, [=, this] {
            cup->setVisible(true);
            finishLastTool(cup);
        });
    };
    SuctionCup::putOn(*this, spot,
                      {.reach = kCupReach,
                       .hintOffset = kCupHintOffset,
                       .takesRubsWhileLanding = true,
                       .rubbed = rubbed,
                       .finished = poppedOff});
}

void Level2::skip()
{
    CustomLevelLayer::skip();
    goTo1_2();
}

void Level2::goTo1_2()
{
    // Ends a reaction that is still playing; its callback would otherwise break into a movement
    // that the second step starts on the same patient.
    calmDown();
    // The new step keeps this pointer for its patient, reactions and finish test, so this level
    // must outlive it.
    handOverTo(Level2_2::create(this));
}
