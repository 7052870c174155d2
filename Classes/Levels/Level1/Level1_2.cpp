/*
 * Plays the second step on the model that it borrows from the first. onToolEnterRect() picks the
 * treatment by the tool's name; the treatment starts a movement, the side plate or the cup, and a
 * callback closes it by finishing the tool. Each treatment leaves the model in the state that the
 * next one starts from, which is why parts are shown and hidden by hand around the movements.
 * `level` plays the princess's feelings and moves her bed, so the first step must outlive this
 * one.
 */
#include "Levels/Level1/Level1_2.h"

#include "AudioHelper.h"
#include "Levels/Common/SidePlate.h"
#include "Levels/Common/SuctionCup.h"
#include "Levels/Level1/Level1.h"
#include "Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Notifications.h"

using namespace engine;

namespace {

constexpr auto kSheet = "Levels/Level1/level1_images2.plist";
constexpr auto kCupFile = "Levels/Level1/bb/bb.ExportJson";
constexpr auto kToolTable = "Levels/Level1/level1_2_tools.csv";
constexpr float kStripY = 180;

constexpr auto kPluckSound = "Sounds/Level1/curet.mp3";
constexpr auto kNeedleSound = "Sounds/Level4/needle.mp3";

constexpr auto kScalpel = "scalpel_3";
constexpr auto kCotton = "cotton_2";
constexpr auto kOpenCut = "skin_0";
constexpr auto kClosedCut = "skin";
constexpr auto kNeedle = "l2_stitches0_1";
/// The magnifying glass that her shins are seen in.
constexpr auto kLens = "lens";
constexpr int kScales = 5;
constexpr int kDirtPatches = 4;

constexpr float kCottonStep = 20;
constexpr float kCutSoundInterval = 1;
constexpr int kCutSoundRepeats = 2;

/// The lines of thread that each stitch leaves.
const std::vector<std::vector<int>> kStitches{{13, 14, 15, 16, 17}, {7, 8, 9, 10, 11, 12}, {1, 2, 3, 4, 5, 6, 18}};
constexpr float kThreadSeconds = 0.15f;

constexpr Vec2 kCupOffset{-10, 10};
constexpr float kCupReach = 40;
constexpr Vec2 kCupHintOffset{20, 0};
constexpr float kCupSoundInterval = 1.5f;

constexpr float kEndSeconds = 0.5f;

// Gives the cup's `released` callback a plain function to call.
void stopAllSound()
{
    AudioHelper::getInstance()->stopAllSound();
}

} // namespace

void Level1_2::preload()
{
    SpriteFrameCache::preloadSheet(kSheet);
}

bool Level1_2::initOver(Level1* first)
{
    level = first;
    model = first->getModel();
    if (!initWithUI(kCommonLayout) || !loadArmatureFile(kCupFile) || !SpriteFrameCache::get().addSheet(kSheet))
        return false;

    // The targets are taken before the glass shrinks for its entrance.
    initToolPage();
    model->play("magnify");
    level->moveBedAside(true);
    scalePlate = SidePlate::addTo(*this, {.plate = "plate_1.png", .holding = "tweezer_u1.png", .scale = "scale_2.png"});
    return true;
}

void Level1_2::initToolPage()
{
    initToolStrip({.table = kToolTable, .y = kStripY});
    bindTools(model);
}

void Level1_2::showPart(const std::string& bone, bool shown)
{
    // The count of 0 means the one bone of that name; a count such as kScales reaches the numbered
    // ones.
    setBoneVisible(model, bone, 0, shown);
}

void Level1_2::onToolDown(KWTool* tool, Vec2 point)
{
    CustomLevelLayer::onToolDown(tool, point);
    playSound(tool->getName() == "bb" ? sounds::kPop : sounds::kPickUp);
}

void Level1_2::onToolEnterRect(KWTool* tool, const std::string& target, Vec2)
{
    const std::string& name = tool->getName();
    if (name == "knife")
        makeCut(tool, target);
    else if (name == "tweezer")
        liftScale(tool, target);
    else if (name == "staff")
        liftBurn(tool, target);
    else if (name == "stitches")
        sew(tool, target);
    else if (name == "bb")
        setupBB(tool, target);
}

void Level1_2::makeCut(KWTool* knife, const std::string& target)
{
    endToolUse(knife);
    knife->removeBoneRect(target);
    showPart(kScalpel, true);
    level->showFeeling("enchanted");

    // Three stages follow one another: the cotton fades in from the zero opacity set by the first
    // step, then the scalpel moves, then onAnimationDone() swaps the strip for the open cut.
    showBoneTo(model->getBone(kCotton), kOpaque, kCottonStep, [=, this] {
        AudioHelper::getInstance()->playLoopSound(sounds::kRub, kCutSoundInterval, kCutSoundRepeats);
        model->play(kScalpel);
        model->onComplete([=, this](const std::string& movement) {
            // The model plays other movements too, and the end of one of those must not finish the
            // knife.
            if (movement == kScalpel)
                onAnimationDone(knife, target);
        });
    });
}

void Level1_2::onAnimationDone(KWTool* knife, const std::string& target)
{
    showPart(kScalpel, false);
    showPart(target, false);
    showPart(kOpenCut, true);
    level->showFeeling("calm");
    knife->setVisible(true);
    finishTool(knife);
}

void Level1_2::liftScale(KWTool* tweezers, const std::string& target)
{
    playSound(kPluckSound);
    scalePlate->pluck(tweezers, target, model->display(target), [=, this] {
        level->showFeeling("happy");
        // finishTool() is false while scales are left, so the change of pose waits for the last
        // one.
        if (!finishTool(tweezers))
            return;
        // Her leg goes back to the pose at the start of the cut, without the knife.
        model->play(kScalpel);
        // Stopping right after the start holds the first pose, so the cut is not played again.
        model->stop();
        showPart(kScalpel, false);
    });
}

void Level1_2::liftBurn(KWTool* wand, const std::string& target)
{
    // Made first, so that on failure the wand stays in use and the sting keeps its target.
    Sprite* lifted = Sprite::createWithFrame("take.png");
    if (!lifted)
        return;
    playSound(sounds::kOuch);
    level->showFeeling("ouch");
    endToolUse(wand);
    wand->setEnable(false);

    // The rectangle has to be read before removeBoneRect() takes it away below.
    lifted->setPosition(wand->getBoneRect(target).origin);
    add2ToolsLayer(lifted, 1);
    showPart(target, false);
    wand->removeBoneRect(target);
    scalePlate->receive(wand, lifted, "skin_s.png", [=, this] {
        level->showFeeling("happy");
        if (!finishTool(wand))
            return;
        // Sets the leg up for sewing. The hiding comes after play(), so that it applies to the new
        // movement; sew() and endStitch() then bring back the closed cut, the needle and the
        // thread as they are needed.
        model->play(kNeedle);
        setBoneVisible(model, "line", Level1::kThreadLines, false);
        setBoneVisible(model, "dirty", kDirtPatches, false);
        setBoneVisible(model, "scale", kScales, false);
        for (const char* part : {"weed", kClosedCut, kNeedle})
            showPart(part, false);
    });
}

void Level1_2::sew(KWTool* needle, const std::string& target)
{
    endToolUse(needle);
    playSound(kNeedleSound);
    level->showFeeling("enchanted");
    showPart(kClosedCut, true);
    showPart(kNeedle, true);
    // The count goes up first, so the movements run from "l2_stitches0_1" to "l2_stitches0_3" and
    // endStitch() finds its lines at stitchCount - 1.
    model->play(numberedBone("l2_stitches0", ++stitchCount));
    model->onComplete([=, this](const std::string&) { endStitch(needle, target); });
}

void Level1_2::endStitch(KWTool* needle, const std::string& target)
{
    showPart(kNeedle, false);
    needle->setVisible(true);
    level->showFeeling("calm");
    for (const int line : kStitches[stitchCount - 1]) {
        Node* thread = model->display(numberedBone("line", line));
        // A line needs both: liftBurn() made it invisible, and its opacity has been zero since the
        // first step.
        thread->setVisible(true);
        thread->run(fadeIn(kThreadSeconds));
    }
    // The target stays until the third stitch, so the same place is sewn three times with the same
    // tool.
    if (stitchCount < std::ssize(kStitches))
        return;

    showPart(kClosedCut, false);
    showPart(kOpenCut, false);
    needle->removeBoneRect(target);
    finishTool(needle);
}

void Level1_2::setupBB(KWTool* cup, const std::string& target)
{
    // Taken before the rectangle is removed, and kept by value for the sparkle in heal().
    const Vec2 wound = cup->getBoneRect(target).center();
    endToolUse(cup);
    cup->removeBoneRect(target);

    const auto rubbed = [](bool) {
        AudioHelper::getInstance()->playLoopSound(sounds::kRub, kCupSoundInterval, AudioHelper::kUntilStopped);
    };
    // The cup lands slightly off the wound: for a wound at {300, 400} it is put on {290, 410}. The
    // lens carries it, so it goes along when the magnifying glass moves.
    SuctionCup::putOn(*this, wound + kCupOffset,
                      {.reach = kCupReach,
                       .hintOffset = kCupHintOffset,
                       .staysOn = true,
                       .carrier = model->display(kLens),
                       .rubbed = rubbed,
                       .released = stopAllSound,
                       .finished = [=, this] { heal(cup, wound); }});
}

void Level1_2::heal(KWTool* cup, Vec2 wound)
{
    // The cup can pop off while the finger is still down, before any release has stopped the
    // rubbing loop.
    stopAllSound();
    setBoneVisible(model, "line", Level1::kThreadLines, false);
    showPart(kCotton, false);
    sparkleAt(wound);
    level->showFeeling("happy");
    cup->setVisible(true);
    finishLastTool(cup);
}

bool Level1_2::isAllSceneFinish() const
{
    // Both steps have to be complete: if the first one was skipped, finishing this one still gives
    // false.
    return Level1::IsAllGameFinished && isGameFinish();
}

void Level1_2::skip()
{
    CustomLevelLayer::skip();
    // This must be settled before the notification below, because the first step reads the flag
    // when it decides whether to celebrate.
    Level1::IsAllGameFinished = isAllSceneFinish();
    model->play("withdraw");
    level->moveBedAside(false);
    level->showFeeling("happy");
    // The delay leaves time for the glass to withdraw and the bed to slide back, which also takes
    // half a second.
    runAfter(kEndSeconds, [] { Notifications::get().post(kLevelEnded); });
}
