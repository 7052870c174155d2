/*
 * Goes on treating the patient borrowed from Level2, after hiding the marks of that step. The
 * probe brightens four light bones one by one; when its last rectangle is gone, the lights dim
 * together and the probe is finished. The mask tool opens a picker, and a choice starts the timed
 * chain showMask, runClock, takeMaskOff. Skipping leads to the map, with a celebration if both
 * steps are finished. Level2 has to stay alive throughout, since its patient and reactions are
 * used to the end.
 */
#include "Levels/Level2/Level2_2.h"

#include "AdapterScreen.h"
#include "AudioHelper.h"
#include "FrontEnd/StoryScene.h"
#include "Levels/Level2/Level2.h"
#include "Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

constexpr auto kSheet = "Levels/Level2/level2_images2.plist";
constexpr auto kClockFile = "Levels/Level2/clock/clock.ExportJson";
constexpr auto kLightFile = "Levels/Level2/light/light.ExportJson";
constexpr auto kToolTable = "Levels/Level2/level1_2_tools.csv";
constexpr float kStripY = 190;

/// The first step's marks: the bones' name, and how many are numbered.
constexpr std::pair<const char*, int> kMarks[] = {{"blot", 0},       {"moveface", 2}, {"black_pimple", 2},
                                                  {"red_pimple", 3}, {"red_dot", 5},  {"scale", 2}};

/// The waves that play at a target, and where their armature stands from the patient's origin.
struct Waves {
    const char* target;
    const char* movement;
    Vec2 offset;
};
// The movement can't be derived from the target's number: "light_1" plays "light_2", "light_3"
// plays "light_1", and only "light_4" plays its namesake.
constexpr Waves kWaves[] = {{"light_1", "light_2", {-15, 20}},
                            {"light_2", "light_3", {15, 20}},
                            {"light_3", "light_1", {0, 60}},
                            {"light_4", "light_4", {0, -20}}};

constexpr auto kChin = "light_4";
constexpr float kChinArrowInset = 50;
constexpr Vec2 kProbeTop{0, 40};
constexpr float kBrightenStep = 15;
constexpr float kDimStep = 10;

constexpr int kMaskCount = 10;
constexpr auto kMaskPicture = "Levels/Level2/mask_%d.png";
constexpr auto kFace = "face_1";
constexpr auto kMask = "wornMask";
constexpr Vec2 kMaskOffset{0, -40};
constexpr float kHeldUpScale = 1.25f;
constexpr float kLayOnSeconds = 0.3f;
constexpr Color kDusk{0, 0, 0, 150};
constexpr float kBeforeClockSeconds = 1;
constexpr float kAfterClockSeconds = 1;

constexpr float kEndSeconds = 0.5f;
constexpr float kSkippedEndSeconds = 0.6f;

std::string maskPicture(int number)
{
    return format(kMaskPicture, number);
}

} // namespace

void Level2_2::preload()
{
    SpriteFrameCache::preloadSheet(kSheet);
}

// Setting up

bool Level2_2::init(Level2* firstStep)
{
    // Everything that can fail is tried before the patient is touched, so a false return leaves
    // her as the first step had her. The first failure stops the rest from loading.
    if (!initWithUI(ItemPicker::kLayout) || !SpriteFrameCache::get().addSheet(kSheet) ||
        !loadArmatureFile(kClockFile) || !loadArmatureFile(kLightFile))
        return false;
    level = firstStep;
    model = level->getModel();
    initWidgets();
    initModel();
    initToolPage();
    return true;
}

void Level2_2::initWidgets()
{
    // Pictures and choices share one number: mask 3 is offered as "l1_items_3.png", and picking it
    // calls showMask(3).
    maskBox.prepare(
        kMaskCount, [](int number) { return format("l1_items_%d.png", number); },
        [this](int number) { showMask(number); });
}

void Level2_2::initModel()
{
    // A count of 0 names the bare bone, such as "blot", while 2 covers "scale_1" and "scale_2".
    // All are hidden, because a skipped first step may have left some of them on her face.
    for (const auto& [name, count] : kMarks)
        setBoneVisible(model, name, count, false);
}

void Level2_2::initToolPage()
{
    initToolStrip({.table = kToolTable, .y = kStripY});
    bindTools(model);
    if (KWTool* mask = getToolByName("mask"))
        mask->setClickLogicDown(true);
}

// Touches

void Level2_2::onToolDown(KWTool* tool, Vec2 point)
{
    CustomLevelLayer::onToolDown(tool, point);
    if (tool->getName() == "mask")
        maskBox.open(tool);
    else
        pointAtLights(tool);
}

void Level2_2::onToolEnterRect(KWTool* tool, const std::string& target, Vec2)
{
    if (tool->getName() == "ultrasonic")
        lightUp(tool, target);
}

void Level2_2::uiButtonCallback(Widget* sender, TouchEvent event)
{
    // A mask goes on as the finger lifts, and its picture is decoded while the finger is down.
    if (const int number = maskBox.numberOf(sender); number && event == TouchEvent::Began)
        pressedMask = TextureCache::get().load(maskPicture(number));
    // What the mask box does not take goes on to the base class. numberOf gives 0 for a widget
    // that is no mask, so the masks' numbers have to start above 0.
    if (!maskBox.onButton(sender, event))
        CustomLevelLayer::uiButtonCallback(sender, event);
}

// The probe

void Level2_2::pointAtLights(const KWTool* probe)
{
    // Clears the arrows that the base onToolDown has just put up, so that no target gets two.
    dismissIndicator();
    for (const auto& [name, rect] : probe->getTargetRects()) {
        // The chin gets a sideways arrow set inside its rectangle: with a left edge at 200 and a
        // middle height of 300, it stands at (250, 300).
        if (name == kChin)
            showIndicator({rect.minX() + kChinArrowInset, rect.midY()}, DIRECTION_RIGHT);
        else
            showIndicator(rect);
    }
}

void Level2_2::lightUp(KWTool* probe, const std::string& target)
{
    endToolUse(probe);
    level->react("giggle");
    playSound(sounds::kBuzz);
    // Needs the target's rectangle, so it runs before the removal on the next line.
    showProbeAtWork(target, probe->getBoneRect(target).center());
    probe->removeBoneRect(target);

    showBoneTo(model->getBone(target), kOpaque, kBrightenStep, [=, this] {
        resetToolsLayer();
        probe->setVisible(true);
        // The rectangles left are the count of lights still to do. The test waits for the
        // brightening to end, so the last light is fully lit before all four dim.
        if (probe->getBoneRectCount() == 0)
            dimLights(probe);
    });
}

void Level2_2::showProbeAtWork(const std::string& target, Vec2 spot)
{
    const auto waves = std::ranges::find(kWaves, target, &Waves::target);
    // A target without an entry gives a null armature, and the entry is not read then; the probe's
    // head is shown all the same.
    if (Armature* lightArmature = waves == std::end(kWaves) ? nullptr : Armature::create("light")) {
        // The waves are placed from the patient's origin, the head below from the target's centre.
        // With her at (320, 500), "light_3" puts them at (320, 560).
        lightArmature->setPosition(model->getPosition() + waves->offset);
        lightArmature->play(waves->movement);
        add2ToolsLayer(lightArmature);
    }
    if (Sprite* head = Sprite::createWithFrame("ultrasonic_instrument_U.png")) {
        head->setAnchor(anchor::kTop);
        head->setPosition(spot + kProbeTop);
        add2ToolsLayer(head);
    }
}

void Level2_2::dimLights(KWTool* probe)
{
    for (int number = 2; number <= Level2::kLightCount; ++number)
        fadeBoneAuto(model->getBone(numberedBone("light", number)), kDimStep);
    // All four lights fade from the same opacity at the same step, so one callback is enough to
    // mark the end. On each of them, it would finish the probe four times.
    fadeBoneAuto(model->getBone("light_1"), kDimStep, [=, this] {
        sparkleAt(model->display(kFace)->getWorldCenter());
        finishTool(probe);
    });
}

// The mask

void Level2_2::showMask(int number)
{
    KWTool* tool = getToolByName("mask");
    if (Sprite* mask = Sprite::create(maskPicture(number))) {
        mask->setName(kMask);
        mask->setPosition(tool->getBoneRect(kFace).center() + kMaskOffset);
        mask->setScale(kHeldUpScale);
        // The mask appears at 1.25 times its size and shrinks to 1, as if laid down on the face.
        mask->run(scaleTo(kLayOnSeconds, 1, ease::sineOut));
        add2ToolsLayer(mask);
    }
    tool->removeBoneRect(kFace);
    // The sprite has been created by now, so the reference that kept the decoded picture ready can
    // go.
    pressedMask = nullptr;
    level->react("rest");
    // Counted from the choice, not from the end of the shrinking: of the 1 second, 0.3 lays the
    // mask on and 0.7 lets it rest.
    runAfter(kBeforeClockSeconds, [this] { runClock(); });
}

void Level2_2::runClock()
{
    playSound(sounds::kMagic);
    add2ToolsLayer(ColorLayer::create(kDusk));
    Armature* clock = Armature::create("clock");
    // A missing clock must not break the chain, or the mask tool would stay unfinished.
    if (!clock)
        return takeMaskOff();
    clock->setPosition(designCenter());
    clock->play("Animation1", Loop::Once);
    clock->onComplete([this](const std::string&) { takeMaskOff(); });
    add2ToolsLayer(clock);
}

void Level2_2::takeMaskOff()
{
    resetToolsLayer(kMask);
    level->calmDown();
    // The wrinkle goes a second before the tool is finished, so the result is in place by then.
    setBoneVisible(model, "wrinkle", 0, false);
    runAfter(kAfterClockSeconds, [this] {
        resetToolsLayer();
        finishLastTool(getToolByName("mask"));
    });
}

// The end of the level

bool Level2_2::isAllSceneFinish() const
{
    return isGameFinish() && level->isGameFinish();
}

void Level2_2::skip()
{
    CustomLevelLayer::skip();
    // Drops a reaction's callback, which could otherwise cut into the "happy" movement.
    level->calmDown();
    runAfter(kEndSeconds, [this] { backToMapScene(); });
}

void Level2_2::backToMapScene()
{
    // An unfinished step, this one or the first, means no celebration. The map then follows 0.6
    // seconds from here, about 1.1 seconds after the skip.
    if (!isAllSceneFinish())
        return returnToMapAfter(kSkippedEndSeconds);
    celebrate();
    model->play("happy", Loop::Once);
    // The length of "happy" sets the moment of leaving; no timer does.
    model->onComplete([](const std::string&) { StoryScene::backToMapScene(); });
}
