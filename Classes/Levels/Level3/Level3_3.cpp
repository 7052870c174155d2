/*
 * Plays the close-up of the arm, from the tourniquet to the filled tube, and passes itself on to
 * Level3_4. initModel builds the arm hidden, with its overlays as children, and showCloseUp
 * reveals it once the patient has moved away. The tools then start chains of callbacks: the
 * fastened tourniquet leads to rubbing out the vein, the swab's work is left to the alcohol
 * helper, and the needle's armature becomes the target of the tube. The needle, the shelf and the
 * hand come and go, and their pointers are set to null on removal.
 */
#include "Levels/Level3/Level3_3.h"

#include "AdapterScreen.h"
#include "AudioHelper.h"
#include "Levels/Common/RubSound.h"
#include "Levels/Level3/Level3.h"
#include "Levels/Level3/Level3_4.h"
#include "Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "libs/vrk_extends/KWTouchableSprite.h"

using namespace engine;
using namespaceKW::KWTouchableSprite;

namespace {

constexpr auto kSheet = "Levels/Level3/level1_images3.plist";
constexpr auto kBackground = "Levels/Level3/level3_bg.jpg";
constexpr auto kArm = "Levels/Level3/body.png";
constexpr auto kCloseUp = "close_up";
constexpr auto kToolTable = "Levels/Level3/level1_3_tools.csv";
constexpr auto kTourniquet = "tourniquet";
constexpr auto kNeedle = "bloodNeedle";
constexpr auto kTube = "tube";

constexpr Vec2 kPatientLeaves{200, 200};
constexpr float kPatientLeavesSeconds = 0.5f;

/// The space that the places below are measured in. The arm's picture is only its middle, which saves memory.
constexpr Size kArmSpace{1214, 1232};
constexpr Vec2 kTourniquetPlace{500, 778};
// Counted in kArmSpace, whose middle is (607, 616): the vein lies 120 to the left of it and 150
// above.
constexpr Vec2 kVeinPlace{487, 766};

constexpr Vec2 kBuckleArrow{0, 60};
// The fastened picture keeps the sprite's position, so this anchor decides which of its points
// lies on kTourniquetPlace.
constexpr Vec2 kFastenedAnchor{0.76f, 0.25f};
constexpr auto kFastenSound = "Sounds/Level2/plastic_fasten.mp3";
constexpr Vec2 kHandOffset{-10, 0};
constexpr float kHandDelay = 0.5f;
constexpr float kVeinPerRub = 4;

constexpr auto kNeedleArmature = "Blood_needle";
constexpr auto kNeedleGoesIn = "Animation2";
constexpr auto kTubeFills = "Animation1";
constexpr auto kTubeSocket = "Blood_needle_1";
constexpr Vec2 kNeedleOffset{34, -100};
constexpr auto kTicklesVoice = "Sounds/Public/hurt.mp3";

KWTouchableSprite* addToArm(Sprite* arm, const char* name, const char* frame, Vec2 place)
{
    KWTouchableSprite* sprite = KWTouchableSprite::createWithSpriteFrameName(frame);
    sprite->setName(name);
    sprite->setPosition(place);
    arm->addChild(sprite);
    return sprite;
}

} // namespace

void Level3_3::preload()
{
    SpriteFrameCache::preloadSheet(kSheet);
    for (const char* picture : {kBackground, kArm})
        TextureCache::get().load(picture);
}

bool Level3_3::init(Level3* owner)
{
    if (!initStep(owner, {kCloseUp, "AlcoholBottle", kNeedleArmature, kShelf}) || !initModel())
        return false;
    // Without a strip there are no tools to look up by name, so their setup is left out; init
    // still succeeds.
    if (initToolPage())
        initSpecialTools();
    return true;
}

bool Level3_3::initModel()
{
    bodySprite = Sprite::create(kArm);
    // The sheet goes in before the addToArm calls below, which ask for frames by name. preload()
    // only starts the loading and doesn't replace this.
    if (!bodySprite || !SpriteFrameCache::get().addSheet(kSheet))
        return false;
    bodySprite->setContentSize(kArmSpace);
    bodySprite->setPosition(designCenter());
    bodySprite->setVisible(false);
    addToBgLayer(bodySprite, 1);

    closeUpArmature = Armature::create(kCloseUp);
    closeUpArmature->setName("closeUp");
    closeUpArmature->setPosition(kVeinPlace);
    bodySprite->addChild(closeUpArmature, -1);

    arterySprite = addToArm(bodySprite, "vein", "Artery.png", kVeinPlace);
    // Transparent, not hidden: rubVein raises the opacity bit by bit, and meanwhile the sprite
    // already serves as touch area and as the needle's target.
    arterySprite->setOpacity(0);
    alcoholPatch = addToArm(bodySprite, "alcoholPatch", "swab_alcohol.png", kVeinPlace);
    tourniquetSprite = addToArm(bodySprite, "tape", "tourniquet_U2.png", kTourniquetPlace);
    tourniquetSprite->setVisible(false);

    patient()->run(moveBy(kPatientLeavesSeconds, kPatientLeaves, ease::sineIn));
    // The wait is as long as the move, so the arm appears when she has finished leaving.
    runAfter(kPatientLeavesSeconds, [this] { showCloseUp(); });
    return true;
}

bool Level3_3::initToolPage()
{
    return initToolStrip({.table = kToolTable, .y = kStripY, .spacing = 40});
}

void Level3_3::initSpecialTools()
{
    // The tube isn't bound here, because its target doesn't exist before insertNeedle.
    getToolByName(kTourniquet)->bindNode(tourniquetSprite);
    getToolByName(kNeedle)->bindNode(arterySprite);
    alcohol.prepare({.target = arterySprite, .targetName = "blood", .patch = alcoholPatch});
}

void Level3_3::showCloseUp()
{
    setBackground(kBackground);
    ownerLevel->setVisible(false);
    bodySprite->setVisible(true);
    closeUpArmature->play(kCalm);
}

Vec2 Level3_3::getVeinCenter() const
{
    return arterySprite->getWorldCenter();
}

void Level3_3::cheerUp()
{
    // Goes on with "well" instead of the usual calm movement. Level3_4 calls this after its
    // plaster is chosen, so the armature has to outlast this step's own play.
    react(closeUpArmature, "relieved", "well");
}

// The tools

void Level3_3::onToolDown(KWTool* tool, Vec2 point)
{
    Level3Step::onToolDown(tool, point);
    alcohol.onToolDown(tool);
}

void Level3_3::onToolEnterRect(KWTool* tool, const std::string&, Vec2)
{
    const std::string& name = tool->getName();
    if (name == kTourniquet)
        setupTape(tool);
    else if (name == kNeedle)
        insertNeedle(tool);
    else if (name == kTube)
        fillTube(tool);
    else
        alcohol.onToolEnterRect(tool);
}

void Level3_3::onToolMoveInRect(KWTool* tool, const std::string&, Vec2)
{
    // True from the helper is the signal to turn the strip's page; until then each move just goes
    // on to it.
    if (alcohol.onToolMoveInRect(tool))
        showNextPage();
}

// Finding the vein

void Level3_3::setupTape(KWTool* tourniquet)
{
    spendTool(tourniquet);
    playSound(sounds::kPlace);
    tourniquetSprite->setVisible(true);
    tourniquetSprite->setTouchEnable({.began = [=, this](const Touch& touch) {
        // Tested before fastenTape runs, because that changes the sprite's picture and anchor, and
        // a later test could give another answer.
        const bool hit = tourniquetSprite->containsWorldPoint(touch.location);
        if (hit)
            fastenTape(tourniquet);
        return hit;
    }});
    showIndicator(tourniquetSprite->getWorldCenter() + kBuckleArrow, DIRECTION_RIGHT_DOWN);
}

void Level3_3::fastenTape(KWTool* tourniquet)
{
    tourniquetSprite->setTouchDisable();
    tourniquetSprite->setFrame("tourniquet_U3.png");
    tourniquetSprite->setAnchor(kFastenedAnchor);
    dismissIndicator();
    playSound(kFastenSound);
    react(closeUpArmature, "fist");
    // The vein's rubbing handlers are set in showHand, so moves over it don't bring it out during
    // this half second.
    runAfter(kHandDelay, [=, this] { showHand(tourniquet); });
}

void Level3_3::showHand(KWTool* tourniquet)
{
    handSprite = showRubHint(getVeinCenter() + kHandOffset);
    // Only the start of the touch has to hit the vein. Once it has, moves count wherever the
    // finger goes.
    arterySprite->setTouchEnable({
        .began = [this](const Touch& touch) { return arterySprite->containsWorldPoint(touch.location); },
        .moved = [=, this](const Touch&) { rubVein(tourniquet); },
    });
}

void Level3_3::rubVein(KWTool* tourniquet)
{
    playRubSound();
    // Each move adds to the opacity, which started at 0; the tourniquet isn't finished until the
    // vein is fully opaque.
    if (showNode(arterySprite, kVeinPerRub) < kOpaque)
        return;
    AudioHelper::getInstance()->stopLoopSound();
    std::exchange(handSprite, nullptr)->removeFromParent();
    // Keeps further moves from coming back to rubVein, where handSprite is now null.
    arterySprite->setTouchDisable();
    finishTool(tourniquet);
}

// Taking blood

void Level3_3::insertNeedle(KWTool* needle)
{
    spendTool(needle);
    needleArmature = Armature::create(kNeedleArmature);
    needleArmature->setPosition(getVeinCenter() + kNeedleOffset);
    add2ToolsLayer(needleArmature);
    needleArmature->play(kNeedleGoesIn);

    // The socket is a bone of the armature just created, so the tube can't have this target any
    // earlier. The armature must stay until the tube is full and the shelf has arrived.
    getToolByName(kTube)->addBoneRect(needleArmature, kTubeSocket);
    setToolDoneWithoutImage(needle, true);
    playSound(sounds::kPrick);
    playSound(kTicklesVoice);
    react(closeUpArmature, "pricked");
}

void Level3_3::fillTube(KWTool* tube)
{
    spendTool(tube);
    playSound(sounds::kPlace);
    needleArmature->play(kTubeFills, Loop::Once);
    // Loop::Once above lets the movement end, and that end is what brings the shelf.
    needleArmature->onComplete([=, this](const std::string&) { showShelf(tube); });
}

void Level3_3::showShelf(KWTool* tube)
{
    shelfArmature = Armature::create(kShelf);
    shelfArmature->setName("shelf");
    addToContentLayer(shelfArmature, kShelfZ);
    shelfArmature->play("shelf");
    slideIn(shelfArmature, kShelfY, [this] {
        // The needle goes at the moment when the shelf starts its own movement with the tube, so
        // the tube isn't shown in both places.
        std::exchange(needleArmature, nullptr)->removeFromParent();
        shelfArmature->play(kTubeGoesOnShelf);
    });
    shelfArmature->onComplete([=, this](const std::string& movement) {
        // The handler is told of the end of other movements too, and "shelf" is played before the
        // one that counts. Without this test its end could finish the tube while the shelf is
        // still sliding in.
        if (movement != kTubeGoesOnShelf)
            return;
        playSound(sounds::kPlace);
        setToolDoneWithoutImage(tube, false);
        slideOut(shelfArmature, [this] { setGameFinish(false); });
    });
}

// Leaving

void Level3_3::skip()
{
    Level3Step::skip();
    goTo1_4();
}

// showCloseUp is repeated here because a skip can come in the first half second, before the timer
// has shown the arm.
void Level3_3::goTo1_4()
{
    // A skipped step leaves the same picture as a finished one.
    showCloseUp();
    tourniquetSprite->setVisible(false);
    arterySprite->setOpacity(kOpaque);
    alcoholPatch->setOpacity(kOpaque);
    // Null if the skip came before showShelf. Otherwise the shelf may be anywhere on its way in or
    // out.
    if (shelfArmature)
        std::exchange(shelfArmature, nullptr)->removeFromParent();
    // Level3_4 keeps the pointer to this step, asks it for the vein's place and hides it in
    // goTo1_5, so this step must stay alive and visible after handing over.
    handOverTo(Level3_4::create(ownerLevel, this));
}
