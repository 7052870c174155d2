/*
 * Runs the first step as a chain in which one tool makes way for the next. The vial opens the
 * cabinet, the spray head turns into the filled bottle, the bottle and then the wand are swept
 * down her body, and the paper fades the weeds. The target rectangle kBody is what passes the turn
 * on: a tool gets it when the one before is done and loses it once used. During the sweeps `body`
 * draws her lower half; after the wand's sweep the two armatures take over. skip() hands over to
 * the second step, whose closing notification comes back to allGameEnd().
 */
#include "Levels/Level1/Level1.h"

#include "AdapterScreen.h"
#include "AudioHelper.h"
#include "Levels/Common/MedicineCabinet.h"
#include "Levels/Common/RubSound.h"
#include "Levels/Level1/ChangingBody.h"
#include "Levels/Level1/Level1_2.h"
#include "Levels/Level1/Level1_index.h"
#include "Sounds.h"
#include "ZOrder.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Notifications.h"
#include "libs/vrk_extends/KWTouchableSprite.h"
#include "tools/ToolManager.h"

using namespace engine;
using namespaceKW::KWTouchableSprite;

namespace {

constexpr auto kBackground = "Levels/Level1/bj.jpg";
constexpr auto kSheet = "Levels/Level1/level1_images1.plist";
constexpr auto kModelFile = "Levels/Level1/level_1/level_1.ExportJson";
constexpr auto kSprayHeadFile = "Levels/Level1/fog_head/fog_head.ExportJson";
constexpr auto kToolTable = "Levels/Level1/level1_1_tools.csv";
constexpr float kStripY = 190;
constexpr Vec2 kModelPlace{320, 575};
// Where her bed makes room for the magnifying glass.
constexpr Vec2 kAsidePlace{127, 440};
constexpr float kAsideScale = 0.7f;
constexpr float kAsideSeconds = 0.5f;

// In world points, whatever the window's shape. The weeds on her skirt lie inside at every shape.
constexpr auto kBody = "body";
constexpr Rect kBodyRect{{220, 450}, {230, 400}};

constexpr auto kFullBottle = "bottle_1_s.png";
constexpr Vec2 kHeadOnBottle{45, 208};
constexpr float kFogBesideVial = 100;
constexpr Vec2 kFogResponsePoint{0, 1.4f};
constexpr float kFittingSeconds = 0.5f;

// The sweeps. Places are in the design box, or in the picture that is held.
constexpr Vec2 kSweepStart{320, 750};
constexpr float kSweepLength = 300;
// The border moves three points for each point of drag, so a sweep of 300 moves it at least 900.
// That is more than the 874 of a window's height in ChangingBody, so the next shape has covered
// the old one before endChange().
constexpr float kMagicSpeedUp = 3;
constexpr Vec2 kBottleAnchor{0, 0.775f};
constexpr Vec2 kNozzle{5, 218};
constexpr Vec2 kWandStar{285, 346};
constexpr auto kSpray = "Levels/Level1/spray.plist";
constexpr auto kWandStars = "Levels/Level1/magicwand.plist";
constexpr float kSoundInterval = 1.5f;

constexpr int kSmudges = 4;
constexpr float kWipeStep = 10;

constexpr float kFarewellSeconds = 2;

// The bottle and the wand share the code from holdOverHer() to endSweep(), and this decides
// wherever they differ.
bool isWand(const KWTool* tool)
{
    return tool->getName() == "staff";
}

void addParticles(Node* parent, const char* file, Vec2 place, int z)
{
    // If the file gives no particles, the parent simply goes without them and the sweep still
    // works.
    if (ParticleSystem* particles = ParticleSystem::create(file)) {
        particles->setPosition(place);
        parent->addChild(particles, z);
    }
}

} // namespace

// Setting up

void Level1::onEnter()
{
    CustomLevelLayer::onEnter();
    AudioHelper::getInstance()->playMusic(sounds::kSurgeryMusic);
    // The second step posts this half a second after its own skip(), when IsAllGameFinished
    // already has its final value.
    Notifications::get().observe(this, kLevelEnded, [this](const Value&) { allGameEnd(); });
}

void Level1::loadResourcesAsync()
{
    CustomLevelLayer::loadResourcesAsync();
    addImageAsync(kBackground);
    for (const char* picture : ChangingBody::kPictures)
        addImageAsync(picture);
    addSheetAsync(kSheet);
    addArmatureFileInfoAsync(kModelFile);
    addArmatureFileInfoAsync(kSprayHeadFile);
    for (const std::string& file : Level1_index::armatureFiles())
        addArmatureFileInfoAsync(file);
}

bool Level1::init()
{
    MedicineCabinet::preload();
    Level1_2::preload();
    if (!initWithUI(kCommonLayout))
        return false;
    setBackground(kBackground);
    if (!initModel())
        return false;
    initToolPage();
    return true;
}

bool Level1::initModel()
{
    princess = Armature::create("level_1_princess");
    model = Armature::create("level_1");
    body = engine::create<ChangingBody>();
    if (!princess || !model || !body)
        return false;

    for (Armature* half : {princess, model}) {
        half->setName(half->getArmatureName());
        half->setPosition(designPoint(kModelPlace));
        addToBgLayer(half);
    }
    addToContentLayer(body);
    showFeeling("waiting");
    // Her legs stay hidden for as long as `body` draws her lower half; showLegs() swaps the two.
    princess->display("legs")->setVisible(false);

    model->play("whole");
    model->setVisible(false);
    // These parts belong to the second step, which works on this same model and shows each of them
    // when its tool gets that far.
    for (const char* bone : {"skin_0", "skin", "scalpel_3", "l2_stitches0_1"})
        model->display(bone)->setVisible(false);
    model->display("cotton_2")->setOpacity(0);
    // The thread is hidden by opacity because the second step fades it in line by line.
    for (int line = 1; line <= kThreadLines; ++line)
        model->display(numberedBone("line", line))->setOpacity(0);
    return true;
}

void Level1::initToolPage()
{
    initToolStrip({.table = kToolTable, .y = kStripY});
    KWTool* vial = getToolByName("vial");
    KWTool* head = getToolByName("foghead");
    if (!vial || !head)
        return;
    vial->setClickLogicDown(true);
    // The vial itself becomes the head's target, so bringing the head to it leads to
    // fitSprayHead().
    head->bindNode(vial);
}

void Level1::showFeeling(const std::string& movement)
{
    princess->play(movement);
    princess->onMovementEvent([this](MovementEvent event, const std::string&) {
        if (event == MovementEvent::Complete)
            princess->play("calm");
    });
}

void Level1::moveBedAside(bool aside)
{
    // A slide that is still under way would pull her position and scale against the new one.
    princess->stopAllActions();
    princess->run(together(moveTo(kAsideSeconds, designPoint(aside ? kAsidePlace : kModelPlace), ease::sineInOut),
                           scaleTo(kAsideSeconds, aside ? kAsideScale : 1.0f, ease::sineInOut)));
}

// The tools

void Level1::onToolDown(KWTool* tool, Vec2 point)
{
    CustomLevelLayer::onToolDown(tool, point);
    if (tool->getName() == "vial")
        openCabinet(tool);
}

void Level1::onToolEnterRect(KWTool* tool, const std::string&, Vec2)
{
    if (tool->getName() == "foghead")
        fitSprayHead(tool);
    else if (tool->getName() == "fog" || isWand(tool))
        holdOverHer(tool);
}

void Level1::onToolMoveInRect(KWTool* tool, const std::string&, Vec2)
{
    if (tool->getName() == "papper")
        wipeWeeds(tool);
}

void Level1::openCabinet(KWTool* vial)
{
    ToolManager::getInstance()->toolExitUse();
    Level1_index* cabinet = Level1_index::create();
    if (!cabinet)
        return;

    // The vial takes no touches while the cabinet is open. Closing it without a potion enables the
    // vial again; with one, the vial gets the full picture and is marked as done.
    vial->setEnable(false);
    cabinet->setFunc([=, this](bool potionMade) {
        if (!potionMade)
            return vial->setEnable(true);
        vial->setImages(kFullBottle);
        setToolDoneWithoutImage(vial, true);
    });
    addChild(cabinet, zorder::kPopup);
    playSound(sounds::kGlassClick);
}

/// The head's tool becomes the whole spray bottle, and goes on as "fog".
void Level1::fitSprayHead(KWTool* head)
{
    // The vial is hidden but stays in the strip, because its position is still needed to place the
    // finished bottle.
    endToolUse(head);
    KWTool* vial = getToolByName("vial");
    vial->setVisible(false);

    // From here on onToolEnterRect() sends this tool to holdOverHer() instead of back to this
    // method.
    head->setName("fog");
    head->setImages(kFullBottle);
    // The tool has a separate sprite for each of its states, and a node can have just one parent,
    // so each sprite gets a head of its own.
    for (Sprite* image : {head->defaultSprite, head->useSprite, head->selectSprite}) {
        if (Sprite* top = Sprite::createWithFrame("head_s.png")) {
            top->setPosition(kHeadOnBottle);
            image->addChild(top);
        }
    }
    head->setResponsePoint(kFogResponsePoint);
    // The old target was the vial, which is now hidden; her body takes its place.
    head->removeBoneRect(head->getBoneName());
    head->addRect(kBody, kBodyRect);
    head->setPositionX(vial->getPosition().x + kFogBesideVial);
    head->setVisible(true);
    // The bottle cannot be picked up until the fitting time of half a second has passed.
    head->setEnable(false);
    head->runAfter(kFittingSeconds, [head] { head->setEnable(true); });
}

// The fog and the wand, which are swept down her body

void Level1::holdOverHer(KWTool* tool)
{
    // Made before anything else changes, so that on failure the tool stays in use and keeps its
    // target.
    auto* held = KWTouchableSprite::createWithSpriteFrameName(isWand(tool) ? "staff_u.png" : "bottle_u.png");
    if (!held)
        return;
    endToolUse(tool);
    tool->setEnable(false);
    // Without this, entering her body again could start a second sweep.
    tool->removeBoneRect(kBody);

    held->setName("sweeper");
    held->setAnchor(isWand(tool) ? tool->getResponsePoint() : kBottleAnchor);
    held->setPosition(designPoint(kSweepStart));
    if (isWand(tool))
        addParticles(held, kWandStars, kWandStar, 0);
    add2ToolsLayer(held, 1);
    setEvent(held, tool);

    // Both sweeps count in this field, so the wand must not start with the bottle's 300 points.
    draggedDistance = 0;
    body->beginChange();
    showFeeling("enchanted");
}

void Level1::setEvent(KWTouchableSprite* held, KWTool* tool)
{
    const auto began = [=](const Touch& touch) {
        if (!held->containsWorldPoint(touch.location))
            return false;
        // The spray lasts as long as the finger is down: it is added here and removed by `ended`.
        // The wand's stars were added in holdOverHer() and stay.
        if (!isWand(tool))
            addParticles(held, kSpray, kNozzle, -1);
        AudioHelper::getInstance()->playLoopSound(sounds::kMagic, kSoundInterval, AudioHelper::kUntilStopped);
        return true;
    };
    const auto moved = [=, this](const Touch& touch) {
        // Upward and sideways moves are ignored, so a sweep never runs backwards. A delta of -12
        // lowers the held picture by 12 and the border by 36, and adds 12 to draggedDistance.
        if (touch.delta().y < 0)
            sweep(held, tool, -touch.delta().y);
    };
    const auto ended = [=](const Touch&) {
        AudioHelper::getInstance()->stopLoopSound();
        if (!isWand(tool))
            held->removeAllChildren();
    };
    held->setTouchEnable({.began = began, .moved = moved, .ended = ended, .cancelled = ended});
}

void Level1::sweep(KWTouchableSprite* held, KWTool* tool, float distance)
{
    held->setPositionY(held->getPosition().y - distance);
    body->sweep(distance * kMagicSpeedUp);
    draggedDistance += distance;
    if (draggedDistance < kSweepLength)
        return;

    // The sweep ends in the middle of a touch, with the finger still down, so the sprite stops
    // listening before it goes.
    held->setTouchDisable();
    held->removeFromParent();
    endSweep(tool);
}

void Level1::endSweep(KWTool* tool)
{
    // The loop runs until it is stopped, and this cannot be left to `ended`, as the finger has not
    // been lifted yet.
    AudioHelper::getInstance()->stopLoopSound();
    body->endChange();
    if (isWand(tool))
        showLegs();
    showFeeling("happy");

    // After the bottle comes the wand, and after the wand the paper. Until now the next tool had
    // no target on her body from this code.
    getToolByName(isWand(tool) ? "papper" : "staff")->addRect(kBody, kBodyRect);
    tool->setVisible(true);
    finishTool(tool);
}

void Level1::showLegs()
{
    // It just sets flags, so the second call, from goTo1_2(), does no harm when the wand has
    // already been used.
    body->setVisible(false);
    princess->display("legs")->setVisible(true);
    model->setVisible(true);
}

void Level1::wipeWeeds(KWTool* paper)
{
    playRubSound();
    for (int smudge = 1; smudge <= kSmudges; ++smudge)
        fadeBone(model->getBone(numberedBone("dirty", smudge)), kWipeStep);
    // The smudges fade along with the weed, but the weed alone decides when the wiping is done.
    if (fadeBone(model->getBone("weed"), kWipeStep) != 0)
        return;

    AudioHelper::getInstance()->stopLoopSound();
    showFeeling("happy");
    // Further moves over her must not finish the paper a second time.
    paper->removeBoneRect(kBody);
    finishLastTool(paper);
}

// Leaving

void Level1::skip()
{
    CustomLevelLayer::skip();
    // This sets the flag for the first step; the second step later combines it with its own
    // result.
    IsAllGameFinished = isGameFinish();
    goTo1_2();
}

void Level1::goTo1_2()
{
    // The step may be left at any point, so her legs, the weed and the smudges are put into their
    // final state here, whatever has been done.
    showLegs();
    setBoneVisible(model, "weed", 0, false);
    setBoneVisible(model, "dirty", kSmudges, false);
    showFeeling("calm");
    handOverTo(Level1_2::create(this));
}

void Level1::allGameEnd()
{
    // The celebration depends on the flag, while the return to the map follows either way.
    if (IsAllGameFinished)
        celebrate();
    returnToMapAfter(kFarewellSeconds);
}
