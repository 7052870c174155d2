/*
 * Runs the brewing popup from the first picture to the result. Opening shows the cabinet and the
 * vial, and the bottles, the close button and the first hint come once the sheet is loaded.
 * Dragging a bottle onto the vial either sends it back or starts a pour, which goes through
 * doPourAnimation, fillBigVial and endPour and then waits for the next bottle or closes.
 * recipeBottles is the queue that decides which bottle is right, and takesBottles locks the
 * bottles while one is being poured or refused.
 */
#include "Levels/Common/MedicineCabinet.h"

#include "AdapterScreen.h"
#include "AudioHelper.h"
#include "LevelFramework/KWTool.h"
#include "Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "libs/vrk_extends/KWTouchableSprite.h"

#include <array>

using namespace engine;

namespace {

// The name is also the picture's frame, as in "sky.png".
struct Bottle {
    const char* name;
    Vec2 place;
    // Recipe bottles are poured in the order of their rows, so moving a row can change the recipe.
    bool inRecipe = false;
};

// Places are in the cabinet's picture. A bottle's tag is its row: the even ones stand on the left.
constexpr std::array<Bottle, 8> kBottles{{
    {"sky", {170, 552}},
    {"blue", {516, 552}},
    {"orange", {170, 435}, true},
    {"purple", {516, 435}, true},
    {"green", {173, 325}},
    {"red", {516, 327}, true},
    {"pink", {173, 221}},
    {"yellow", {516, 221}},
}};
constexpr float kBandY = 690;
constexpr Vec2 kClosePlace{610, 724};
constexpr int kBottleZ = 1;
constexpr int kBandZ = 200;

// In the design box.
constexpr Vec2 kBigVialPlace{320, 350};
// One place for each pour, in order. The number of places must match the number of recipe bottles,
// because touchMoved works out the pour's number from both.
constexpr std::array<Vec2, 3> kPourPlaces{{{270, 500}, {362, 500}, {362, 500}}};
constexpr int kPourZ = 2;

constexpr Color kDim{0, 0, 0, 125};
constexpr float kHeldTilt = 20;
constexpr float kPulseSeconds = 0.3f;
constexpr float kPulseScale = 1.2f;
constexpr float kPourSeconds = 1.86f;
constexpr float kSparkleSeconds = 1;

constexpr auto kCabinetPicture = "Levels/Level1/cabinet.png";
constexpr auto kBottleSheet = "Levels/Level1/bottle.plist";
constexpr auto kPourSound = "Sounds/Level1/Filling water glass.mp3";
constexpr auto kPotionSparkle = "Levels/Level3/particles/Effects.plist";
constexpr auto kGlassBone = "big_vial";
constexpr auto kPotionBone = "big_vial_1";

} // namespace

void MedicineCabinet::preload()
{
    TextureCache::get().load(kCabinetPicture);
}

MedicineCabinet::MedicineCabinet() : ColorLayer(kDim) {}

bool MedicineCabinet::open(const std::string& bigVialArmature)
{
    cabinet = Sprite::create(kCabinetPicture);
    bigVial = Armature::create(bigVialArmature);
    // Nothing has been added to the layer at this point, so a failed opening leaves it empty.
    if (!cabinet || !bigVial)
        return false;

    cabinet->setPosition(designCenter());
    addChild(cabinet);
    bigVial->setName("bigVial");
    bigVial->setPosition(designPoint(kBigVialPlace));
    // The vial starts out empty; the first pour makes the potion visible.
    bigVial->display(kPotionBone)->setOpacity(0);
    addChild(bigVial);

    swallowTouches();
    SpriteFrameCache::get().addSheetAsync(this, kBottleSheet, [this] { loadEnd(); });
    return true;
}

void MedicineCabinet::loadEnd()
{
    if (Sprite* band = Sprite::createWithFrame("band.png")) {
        // Placed in the cabinet's own points, and drawn above the bottles by its higher z.
        band->setPosition({cabinet->getContentSize().width / 2, kBandY});
        cabinet->addChild(band, kBandZ);
    }
    initSprite();
}

void MedicineCabinet::initSprite()
{
    addBottles();
    addCloseButton();
    changeBottole();
}

void MedicineCabinet::addBottles()
{
    for (const Bottle& row : kBottles) {
        MoveSprite* bottle = MoveSprite::createWithSpriteFrameName(std::string(row.name) + ".png");
        if (!bottle)
            return;
        bottle->setName(row.name);
        bottle->setPosition(row.place);
        // Saved once the bottle stands in its place, which is where a refused bottle has to return
        // to.
        bottle->savePosition();
        bottle->setTouchListener(this);
        // The tag is the number of bottles added so far, so it has to be read before the push
        // below: "sky" gets 0 and "blue" 1.
        cabinet->addChild(bottle, kBottleZ, static_cast<int>(bottles.size()));
        bottles.push_back(bottle);
        if (row.inRecipe)
            recipeBottles.push_back(bottle);
    }
}

void MedicineCabinet::addCloseButton()
{
    auto* closeButton = namespaceKW::KWTouchableSprite::createWithSpriteFrameName("btn_close1.png");
    if (!closeButton)
        return;
    closeButton->setName("closeCabinet");
    closeButton->setPosition(kClosePlace);
    closeButton->setTouchEnable({.began = [=, this](const Touch& touch) {
        // The listener hears touches elsewhere too, so those outside the button are turned down
        // here.
        if (!closeButton->containsWorldPoint(touch.location))
            return false;
        playSound(sounds::kPopupClose);
        close(false);
        return true;
    }});
    cabinet->addChild(closeButton, kBandZ);
}

void MedicineCabinet::changeBottole()
{
    // Only the bottle at the head of the queue pulses, and after the last pour there is none.
    if (!recipeBottles.empty())
        recipeBottles.front()->run(forever(scaleAndBack(kPulseSeconds, kPulseScale)));
}

void MedicineCabinet::setOtherBottlesEnabled(bool enabled)
{
    takesBottles = enabled;
    for (MoveSprite* bottle : bottles)
        bottle->setEnable(enabled);
}

// Choosing

void MedicineCabinet::touchBegan(MoveSprite* bottle, int tag)
{
    // Ends the pulsing, which would otherwise go on while the bottle is held.
    bottle->stopAllActions();
    // The two columns tilt in opposite directions: "orange" with tag 2 by 20, "purple" with tag 3
    // by -20.
    bottle->setRotation(tag % 2 == 0 ? kHeldTilt : -kHeldTilt);
}

void MedicineCabinet::touchMoved(MoveSprite* bottle, int)
{
    // A bottle that was still gliding home when a pour began has enabled itself since.
    if (!takesBottles || recipeBottles.empty())
        return;
    // Tested on every move, so a bottle pours as soon as it reaches the glass, without being let
    // go. Its position is in the cabinet's points and has to be converted to the world first.
    if (!targetBoxOf(*bigVial->display(kGlassBone)).contains(cabinet->toWorld(bottle->getPosition())))
        return;

    // Locked before anything is decided, so that a second bottle cannot start another pour or
    // refusal meanwhile.
    setOtherBottlesEnabled(false);
    bottle->setRotation(0);
    bottle->setTouchEnabled(false);
    if (bottle != recipeBottles.front())
        return refuse(bottle);
    // The pour's armature takes the bottle's place from here on.
    bottle->setVisible(false);
    // With three bottles left this gives 3 - 3 + 1 = 1, with two left 2, and with one left 3.
    doPourAnimation(static_cast<int>(kPourPlaces.size() - recipeBottles.size()) + 1);
}

void MedicineCabinet::touchEnded(MoveSprite* bottle, int)
{
    bottle->setRotation(0);
}

void MedicineCabinet::refuse(MoveSprite* bottle)
{
    // The bottles are unlocked only when the wrong one is back home. Its own touch was switched
    // off separately in touchMoved, so it is switched on again here.
    bottle->bounceBack([=, this] {
        bottle->setTouchEnabled(true);
        setOtherBottlesEnabled(true);
    });
}

// Pouring

void MedicineCabinet::doPourAnimation(int number)
{
    Armature* pour = Armature::create("vial_" + std::to_string(number));
    // Without its armature the pour could not go on and the bottles would stay locked, so the
    // cabinet closes without a potion.
    if (!pour)
        return close(false);
    pour->setPosition(designPoint(kPourPlaces[number - 1]));
    addChild(pour, kPourZ);

    pour->play("Rotate");
    // Each movement's end starts the next. The end of "Infunde_2" matches neither case; the timer
    // in fillBigVial ends the pour instead.
    pour->onComplete([=, this](const std::string& movement) {
        if (movement == "Rotate") {
            pour->play("Infunde");
        } else if (movement == "Infunde") {
            pour->play("Infunde_2");
            fillBigVial(number, pour);
        }
    });
}

void MedicineCabinet::fillBigVial(int number, Armature* pour)
{
    playSound(kPourSound);
    // The vial has one animation for all pours. The first starts it, endPour pauses it, and later
    // pours resume it, so the potion goes on from where it stopped.
    if (number == 1) {
        bigVial->display(kPotionBone)->setOpacity(kOpaque);
        bigVial->play(0);
    } else {
        bigVial->resume();
    }
    // The timer decides how far the vial's animation gets in each pour, so changing kPourSeconds
    // also changes the level the potion reaches.
    runAfter(kPourSeconds, [=, this] { endPour(pour); });
}

void MedicineCabinet::endPour(Armature* pour)
{
    pour->removeFromParent();
    bigVial->pause();
    // The front is the bottle just poured: touchMoved lets no other through, and the lock has kept
    // the queue unchanged since.
    recipeBottles.erase(recipeBottles.begin());
    if (!recipeBottles.empty()) {
        setOtherBottlesEnabled(true);
        return changeBottole();
    }

    // The bottles stay locked after the last pour, while the sparkle shows for a second before the
    // cabinet closes.
    playSound(sounds::kMagic);
    if (ParticleSystem* sparkle = ParticleSystem::create(kPotionSparkle)) {
        sparkle->setPosition(bigVial->getPosition());
        addChild(sparkle);
    }
    runAfter(kSparkleSeconds, [this] { close(true); });
}

void MedicineCabinet::close(bool potionMade)
{
    // Told first, because the removal can free the cabinet and the callback with it.
    func(potionMade);
    removeFromParent();
}
