/*
 * Runs the flying game, in which physics moves the hero while the sky and the gears are shifted by
 * hand each frame. init() leaves him weightless behind the tips; gameStart() gives him gravity and
 * begins the spawning. Contacts reach handleCollision(), which goes by the category of the body he
 * met. A crash ends the round at once with gameOver(), but the finish panel waits for his last
 * movement or fall.
 */
#include "MiniGames/Flying/SuperMan.h"

#include "AdapterScreen.h"
#include "MiniGames/Flying/FlyingGears.h"
#include "MiniGames/SolidPart.h"
#include "engine/armature/Armature.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "layers/VisibleRect.h"

using namespace engine;
using namespace flying;

namespace {

constexpr auto kSheet = "MiniGames/SuperMan/superman_images.plist";
constexpr auto kSky = "MiniGames/SuperMan/superman_BJ.jpg";
constexpr auto kArmatureFile = "MiniGames/SuperMan/SuperMan.ExportJson";
constexpr auto kBirdSound = "MiniGames/Sounds/Superman/bird.mp3";
constexpr auto kPlaneSound = "MiniGames/Sounds/Superman/plane.mp3";

constexpr auto kFlyingMovement = "SuperMan_Flying";
constexpr auto kBirdMovement = "SuperMan_bird";
constexpr auto kPlaneMovement = "SuperMan_plane";

constexpr float kHeroScale = 0.6f;
constexpr Vec2 kGravity{0, -1000};
constexpr Vec2 kLift{0, 280};
constexpr float kEdgeThickness = 5;

// Points a frame.
constexpr Vec2 kSkyScroll{-4.5f, 0};
constexpr Vec2 kGearScroll{-9, 0};
constexpr float kSkyOverlap = 1;

constexpr float kSpawnSeconds = 0.75f;
constexpr float kPointsPerSecond = 4.5f;
constexpr int kBirdPenalty = -3;
constexpr float kFallSeconds = 0.4f;

// A leader 1000 wide at x 500 puts its follower at x 1499. Both skies use the same picture and
// anchor, so this leaves an overlap of one point and no gap.
void placeAfter(Sprite* follower, const Sprite* leader)
{
    follower->setPosition(leader->getPosition() + Vec2{leader->getContentSize().width - kSkyOverlap, 0});
}

bool hasGoneBy(const Node* node)
{
    return node->getBoundingBox().maxX() <= VisibleRect::left().x;
}

} // namespace

void SuperMan::loadFirstPictures()
{
    TextureCache::get().load(kSky);
}

bool SuperMan::init()
{
    // The armature file is the chooser's to drop, which shows the hero on a button.
    if (!initWithUI() || !SpriteFrameCache::get().addSheet(kSheet) || !ArmatureLibrary::get().load(kArmatureFile) ||
        !initSky() || !initSuperMan())
        return false;
    initTopGround();
    setTouchEnable({.began = [this](const Touch&) { return onTouchBegan(); }});
    ContactListener::attach(this, [this](PhysicsBody& first, PhysicsBody& second) { onContactBegin(first, second); });
    setUpdating(true);
    preloadSounds({kBirdSound, kBellSound, kPlaneSound});
    // A bird takes seconds off and a bell puts some on, each shown as a number.
    prepareLossLabel();
    prepareGainLabel();
    return true;
}

bool SuperMan::initSky()
{
    background1 = Sprite::create(kSky);
    background2 = Sprite::create(kSky);
    if (!background1 || !background2)
        return false;
    // Smoothing would blur the edges of the two skies into a seam.
    background1->getTexture()->setSmooth(false);
    background1->setPosition(designCenter());
    placeAfter(background2, background1);
    addToBgLayer(background1);
    addToBgLayer(background2);
    return true;
}

bool SuperMan::initSuperMan()
{
    hero = Armature::create(kArmature);
    if (!hero)
        return false;
    hero->setName("hero");
    hero->play(kFlyingMovement);
    hero->onComplete([this](const std::string& movement) { onMovementEvent(movement); });
    hero->setScale(kHeroScale);
    hero->setPosition(VisibleRect::left() + Vec2{hero->getBoundingBox().size.width, 0});
    // Only the top and the planes can stop him. Birds, bells and the ground are reported through
    // the contact mask, which holds each bit but his own, yet let him pass. Gravity stays off
    // until gameStart(), so that he does not drop while the tips are open.
    heroBody = PhysicsBody::attach(hero, {.size = solidPart(hero),
                                          .category = HERO_CATEGORY,
                                          .collisionMask = TOP_CATEGORY | PLANE_CATEGORY,
                                          .contactMask = ~HERO_CATEGORY,
                                          .feelsGravity = false});
    addToContentLayer(hero);
    return true;
}

void SuperMan::initTopGround()
{
    for (const auto& [category, position] :
         {std::pair{GROUND_CATEGORY, VisibleRect::bottom()}, std::pair{TOP_CATEGORY, VisibleRect::top()}}) {
        Node* edge = Node::create();
        edge->setPosition(position);
        PhysicsBody::attach(edge, {.size = {VisibleRect::visibleSize().width, kEdgeThickness},
                                   .category = category,
                                   .contactMask = HERO_CATEGORY,
                                   .dynamic = false});
        addToContentLayer(edge);
    }
}

void SuperMan::onEnter()
{
    MiniGameLayer::onEnter();
    // init() runs before the game is added to its scene, so this is the first place where the
    // scene can be reached.
    if (PhysicsScene* scene = PhysicsScene::of(this))
        scene->setGravity(kGravity);
}

void SuperMan::gameStart()
{
    heroBody->setFeelsGravity(true);
    every(kSpawnSeconds, "generateGears", [this] { generateGears(); });
    // Brings the first gear at once; the timer sends the rest.
    generateGears();
}

bool SuperMan::pauseGame()
{
    holdHero(true);
    return MiniGameLayer::pauseGame();
}

bool SuperMan::resumeGame()
{
    holdHero(false);
    return MiniGameLayer::resumeGame();
}

void SuperMan::spashShow(const Value& payload)
{
    MiniGameLayer::spashShow(payload);
    if (const bool* showing = std::get_if<bool>(&payload))
        holdHero(*showing || paused);
}

// The check of started also guards the pointer. initWithUI() calls pauseGame() before there is a
// body, when started is not yet set. finishGame() clears started before it pauses, so the end of a
// round does not hold him in the air.
void SuperMan::holdHero(bool held)
{
    // When the game is over he falls on, out of sight.
    if (started)
        heroBody->setDynamic(!held);
}

void SuperMan::onSecondPlayed()
{
    // Worked out afresh from the whole time, so that the dropped fractions do not add up: 1, 2 and
    // 3 seconds give 4, 9 and 13 points.
    score = static_cast<int>(static_cast<float>(++elapsedSeconds) * kPointsPerSecond);
    refreshScoreText();
}

void SuperMan::generateGears()
{
    if (Node* gear = createGear()) {
        gears.emplace_back(gear);
        addToContentLayer(gear);
    }
}

bool SuperMan::onTouchBegan()
{
    // Replaces his speed instead of adding to it, so a tap lifts him equally from a fast fall or a
    // climb, and quick taps do not pile up.
    heroBody->setVelocity(kLift);
    return true;
}

void SuperMan::scroll()
{
    scrollSky();
    scrollGears();
}

void SuperMan::scrollSky()
{
    for (Sprite* sky : {background1, background2})
        sky->setPosition(sky->getPosition() + kSkyScroll);
    // Only the leading sky can be out of view first. The swap after the move keeps background1 the
    // left one, which this test and placeAfter() rely on. One picture must be at least as wide as
    // the window, since the follower then fills it alone.
    if (hasGoneBy(background1)) {
        placeAfter(background1, background2);
        std::swap(background1, background2);
    }
}

void SuperMan::scrollGears()
{
    for (Node* gear : gears) {
        gear->setPosition(gear->getPosition() + kGearScroll);
        if (hasGoneBy(gear))
            gear->removeFromParent();
    }
    // Gears without a parent have gone by or were hit by the hero, as hitBird() and hitBell() only
    // take them off the scene. They are dropped after the loop, because erasing inside it would
    // upset the iteration.
    std::erase_if(gears, [](const Node* gear) { return !gear->getParent(); });
}

void SuperMan::onContactBegin(const PhysicsBody& first, const PhysicsBody& second)
{
    // Either of the two may be the hero's body, so the other one is picked out as the thing he
    // met.
    handleCollision(&first == heroBody ? second : first);
}

void SuperMan::handleCollision(const PhysicsBody& body)
{
    switch (body.getCategory()) {
    case PLANE_CATEGORY:
        return hitPlane();
    case BIRD_CATEGORY:
        return hitBird(body.getNode());
    case BELL_CATEGORY:
        return hitBell(body.getNode());
    case GROUND_CATEGORY:
        return hitGround();
    default: // He bounces off the top.
        return;
    }
}

void SuperMan::hitPlane()
{
    playSound(kPlaneSound);
    gameOver();
    // Without a body he no longer falls or meets anything while the plane movement plays. The end
    // of that movement opens the finish panel, through onMovementEvent().
    std::exchange(heroBody, nullptr)->removeFromParent();
    hero->play(kPlaneMovement);
}

void SuperMan::hitBird(Node* bird)
{
    playSound(kBirdSound);
    addTime(kBirdPenalty);
    // Plays once over the flying movement, which onMovementEvent() starts again when this one
    // ends.
    hero->play(kBirdMovement);
    bird->removeFromParent();
}

void SuperMan::hitBell(Node* bell)
{
    collectBell(bell->getTag());
    bell->removeFromParent();
}

void SuperMan::hitGround()
{
    gameOver();
    // He keeps his body here and the ground does not stop him, so the delay gives him time to drop
    // out of sight before the panel opens.
    runAfter(kFallSeconds, [this] { popupFinishLayer(); });
}

void SuperMan::onMovementEvent(const std::string& movement)
{
    if (movement == kBirdMovement)
        hero->play(kFlyingMovement);
    else if (movement == kPlaneMovement)
        popupFinishLayer();
}
