/*
 * Makes the racing game's traffic and sets its speed. Each call of createTraffic takes the next
 * lane from a shared sweep, draws a car or a roadblock and gives it a body that reports only the
 * player's car. The name given here later tells matchRoadSpeed which kind it has.
 */
#include "MiniGames/Racing/Traffic.h"

#include "AdapterScreen.h"
#include "MiniGames/LaneSweep.h"
#include "MiniGames/Racing/Road.h"
#include "MiniGames/SolidPart.h"
#include "engine/physics/PhysicsBody.h"
#include "libs/vrk_extends/KWUtility.h"

using namespace engine;
using namespaceKW::KWUtility;

namespace racing {

namespace {

constexpr auto kArmature = "car_yellow";
/// The cars' movements.
constexpr std::array CAR_GEARS_LIST{"yellow", "red", "purple"};
constexpr auto kBlockName = "block";
constexpr auto kBlockMovement = "roadblock";
constexpr auto kBlockBreaking = "roadblock_crash";

constexpr int kCarsInTen = 6;
constexpr int kCarZ = 51;
constexpr int kBlockZ = 50;
constexpr float kSpawnAboveCenter = 120;

// Points a frame, at the road's full speed.
constexpr float kCarSpeed = -2;
constexpr float kBlockSpeed = -3;

/// The lane of the last vehicle and the way the lanes run.
struct GearRows {
    int gearRow = 0;
    int gearRowStep = 1;
};

Car* createVehicle(const char* movement, int row, Category category)
{
    Car* vehicle = Car::create(kArmature, movement, row);
    if (!vehicle)
        return nullptr;
    // This is 20 points below the crest, just far enough for the crest's fade to be over.
    vehicle->setPosition(designCenter() + Vec2{laneOf(row).farX, kSpawnAboveCenter});
    PhysicsBody::attach(vehicle, {.size = solidPart(vehicle),
                                  .category = category,
                                  .collisionMask = 0,
                                  .contactMask = MY_CAR_CATEGORY,
                                  .dynamic = false});
    return vehicle;
}

Car* createCar(int row)
{
    // The upper bound is included, so the draw is 0, 1 or 2 and must follow the length of the
    // list.
    const char* colour = CAR_GEARS_LIST[KWUtility::getRandNum(2)];
    Car* car = createVehicle(colour, row, CAR_CATEGORY);
    if (car) {
        car->setName(colour);
        car->setZOrder(kCarZ);
    }
    return car;
}

Car* createBlock(int row)
{
    Car* block = createVehicle(kBlockMovement, row, BLOCK_CATEGORY);
    if (block) {
        block->setName(kBlockName);
        block->setZOrder(kBlockZ);
        block->setBrokenName(kBlockBreaking);
    }
    return block;
}

} // namespace

Car* createTraffic()
{
    // The service keeps these between calls, so the sweep goes on from the last vehicle's lane.
    auto& [gearRow, gearRowStep] = service<GearRows>();
    const int row = sweepLane<kFirstRow, kLastRow>(gearRow, gearRowStep);
    return KWUtility::getRandNum(1, 10) <= kCarsInTen ? createCar(row) : createBlock(row);
}

void matchRoadSpeed(Car* vehicle, int speedFactor)
{
    const float factor = static_cast<float>(speedFactor) / kFullSpeed;
    // At speed 10 a roadblock gets -3 and a car -2. At 5 they get -1.5 and 0, and at 1 they get
    // -0.3 and 1.6, so the car moves back up towards the crest.
    vehicle->setSpeed(vehicle->getName() == kBlockName ? factor * kBlockSpeed : (2 * factor - 1) * kCarSpeed);
}

} // namespace racing
