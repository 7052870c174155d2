/*
 * Runs the drive: timers send traffic down the road, swipes move the ambulance between lanes, and
 * physics contacts decide what a hit does. A roadblock starts a timer that steps the speed down
 * and up again, and each step goes to the scenery, the score and the vehicles in the list
 * together. Another car ends the game. The list holds each vehicle from its creation until its
 * remove callback erases it, so that pausing and speed changes reach whatever is on the road.
 */
#include "MiniGames/Racing/Racing.h"

#include "AdapterScreen.h"
#include "MiniGames/Racing/Traffic.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/render/TextureCache.h"

using namespace engine;
using namespace racing;

namespace {

constexpr auto kLandscape = "MiniGames/Racing/bg.jpg";
constexpr auto kRoadFile = "MiniGames/Racing/car_BG_all/car_BG_all.ExportJson";
constexpr auto kVehiclesFile = "MiniGames/Racing/car_yellow/car_yellow.ExportJson";
constexpr auto kBlockPicture = "MiniGames/Racing/roadblock.png";
constexpr auto kStartSound = "MiniGames/Sounds/Racing/car_start.mp3";
constexpr auto kDriveBySound = "MiniGames/Sounds/Racing/car_drive_by.mp3";
constexpr auto kHitSound = "MiniGames/Sounds/Racing/hit.mp3";
constexpr auto kCrashSound = "MiniGames/Sounds/Racing/crash.mp3";

constexpr int kStartRow = 2;
constexpr int kMyCarZ = 52;
/// In the design box, as the traffic's way is: measured from a tall window's bottom, the two would never meet.
constexpr float kMyCarY = 200;

constexpr float kShortestSwipe = 10;
constexpr float kLaneChangeSeconds = 0.2f;
constexpr float kSpawnSeconds = 1.5f;
constexpr float kDriveBySeconds = 2;
constexpr float kCrashSeconds = 1;

constexpr auto kSpeedTimer = "updateMySpeed";
constexpr float kSpeedChangeSeconds = 0.2f;
constexpr int kCrawlingSpeed = 1;

Vec2 myPlaceIn(int row)
{
    return designPoint({kDesignSize.width / 2 + laneOf(row).nearX, kMyCarY});
}

} // namespace

bool Racing::init()
{
    // The armature files are loaded first, since the background and the ambulance are made from
    // them.
    if (!initWithUI() || !loadArmatures(kRoadFile) || !loadArmatures(kVehiclesFile) || !initBackGround() ||
        !initMyCar())
        return false;
    // A touch that begins during a lane change is refused, so it cannot end as another swipe.
    setTouchEnable({.began = [this](const Touch&) { return canSwipe; },
                    .ended = [this](const Touch& touch) { onTouchEnded(touch); }});
    ContactListener::attach(this, [this](PhysicsBody& first, PhysicsBody& second) { onContactBegin(first, second); });
    preloadSounds({kStartSound, kDriveBySound, kHitSound, kCrashSound});
    TextureCache::get().load(kBlockPicture);
    return true;
}

bool Racing::initBackGround()
{
    setBackground(kLandscape);
    background = Armature::create("car_BG_all");
    if (!background)
        return false;
    background->setPosition(designCenter());
    background->play("car_bg_all");
    background->pause();
    addToBgLayer(background);
    return true;
}

bool Racing::initMyCar()
{
    myCar = Car::create("car", "ambulance", kStartRow);
    if (!myCar)
        return false;
    myCar->setName("ambulance");
    myCar->setIsMyCar(true);
    myCar->setBrokenName("ambulance_crash");
    myCar->setPosition(myPlaceIn(kStartRow));
    // Nothing updates the car before the game starts and its scale follows from its height, so it
    // is sized here, after it has been placed.
    myCar->updateCarScale();
    // It reports what it meets but collides with nothing, so nothing pushes it out of its lane.
    PhysicsBody::attach(myCar, {.size = myCar->getContentSize() * 0.5f,
                                .category = MY_CAR_CATEGORY,
                                .collisionMask = 0,
                                .contactMask = CAR_CATEGORY | BLOCK_CATEGORY,
                                .feelsGravity = false});
    addToContentLayer(myCar, kMyCarZ);
    return true;
}

void Racing::gameStart()
{
    myCar->start();
    every(kSpawnSeconds, "generateGears", [this] { generateGears(); });
    // Puts the first vehicle on the road at once instead of one spawn interval later.
    generateGears();
    playSound(kStartSound);
    every(kDriveBySeconds, "playDriveBySound", [] { playSound(kDriveBySound); });
}

bool Racing::pauseGame()
{
    // The shell pauses for its tips before there is a road.
    if (background)
        background->pause();
    if (myCar)
        myCar->pauseCar();
    std::ranges::for_each(cars, &Car::pauseCar, &Ref<Car>::get);
    return MiniGameLayer::pauseGame();
}

bool Racing::resumeGame()
{
    background->resume();
    if (myCar)
        myCar->resumeCar();
    std::ranges::for_each(cars, &Car::resumeCar, &Ref<Car>::get);
    return MiniGameLayer::resumeGame();
}

void Racing::generateGears()
{
    // While the road is braking or recovering, the spawn timer keeps running but brings nothing
    // new.
    Car* vehicle = slowState == SlowState::Driving ? createTraffic() : nullptr;
    if (!vehicle)
        return;
    matchRoadSpeed(vehicle, speedFactor);
    vehicle->setRemoveCallback([this](Car* gone) { onCarRemove(gone); });
    vehicle->start();
    cars.emplace_back(vehicle);
    addToContentLayer(vehicle, vehicle->getZOrder());
}

void Racing::onTouchEnded(const Touch& touch)
{
    const float distance = touch.location.x - touch.start.x;
    // Only the sideways distance counts. In lane 4 a swipe to the right is clamped to lane 4: the
    // car goes nowhere, yet swipes stay shut out for the 0.2 seconds of the move.
    if (std::abs(distance) >= kShortestSwipe)
        setMyCarRow(std::clamp(myCar->getRowIndex() + (distance > 0 ? 1 : -1), kFirstRow, kLastRow));
}

void Racing::setMyCarRow(int row)
{
    canSwipe = false;
    // The car leans for its new lane at once, while its position follows over the length of the
    // move.
    myCar->setRowIndex(row);
    myCar->run(sequence(moveTo(kLaneChangeSeconds, myPlaceIn(row)), call([this] { onLaneChangeEnd(); })));
}

void Racing::onContactBegin(PhysicsBody& first, PhysicsBody& second)
{
    // Traffic asks only for contacts with the player's car, so one of the two bodies is the
    // ambulance and the other is what it met.
    handleCollision(first.getCategory() == MY_CAR_CATEGORY ? second : first);
}

void Racing::handleCollision(PhysicsBody& body)
{
    if (body.getCategory() == BLOCK_CATEGORY)
        hitBlock(body);
    else
        hitCar();
}

void Racing::hitBlock(PhysicsBody& body)
{
    logInfo("hit block-------------");
    static_cast<Car*>(body.getNode())->broken();
    // Its pieces can be driven through.
    body.removeFromParent();
    slowDown();
    playSound(kHitSound);
}

void Racing::hitCar()
{
    logInfo("hit car-------------");
    // Let go of before the game ends, the ambulance is the one thing that does not freeze.
    std::exchange(myCar, nullptr)->broken();
    playSound(kCrashSound);
    gameOver();
    runAfter(kCrashSeconds, [this] { popupFinishLayer(); });
}

void Racing::slowDown()
{
    // A second roadblock hit during the slowdown sets this back to braking, which goes on from the
    // speed reached by then.
    slowState = SlowState::Braking;
    every(kSpeedChangeSeconds, kSpeedTimer, [this] { updateMySpeed(); });
}

// Changes one thing a tick. From 10, nine ticks brake to 1, the tenth turns to recovering, nine
// more climb back to 10, and the twentieth returns to driving and stops the timer. At 0.2 seconds
// a tick, one undisturbed slowdown takes about 4 seconds.
void Racing::updateMySpeed()
{
    if (slowState == SlowState::Braking) {
        if (speedFactor > kCrawlingSpeed)
            doSetMySpeed(speedFactor - 1);
        else
            slowState = SlowState::Recovering;
    } else if (speedFactor < kFullSpeed) {
        doSetMySpeed(speedFactor + 1);
    } else {
        slowState = SlowState::Driving;
        cancelTimer(kSpeedTimer);
    }
}

void Racing::doSetMySpeed(int speed)
{
    // At a speed of 5 a second scores 5 points and the scenery plays at 0.5 of its pace. Vehicles
    // keep their own speeds, so those already on the road must be matched again here.
    scoreFactor = speedFactor = speed;
    background->setSpeed(static_cast<float>(speed) / kFullSpeed);
    for (Car* vehicle : cars)
        matchRoadSpeed(vehicle, speed);
}
