/*
 * Makes one flying object per call: it takes a height in the next lane, draws a kind, and puts the
 * result beyond the right edge. The lane is kept between calls in a shared service, while the
 * height within it and the kind are random. The body's category tells the game what the hero has
 * met. The caller adds the object to the scene and moves it.
 */
#include "MiniGames/Flying/FlyingGears.h"

#include "MiniGames/LaneSweep.h"
#include "MiniGames/SolidPart.h"
#include "engine/armature/Armature.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Sprite.h"
#include "layers/VisibleRect.h"
#include "libs/vrk_extends/KWUtility.h"

#include <array>

using namespace engine;
using namespaceKW::KWUtility;

namespace flying {

namespace {

/// Three each of bell frames, bird movements and plane movements.
constexpr std::array GEARS_LIST{
    "bell_1.png", "bell_2.png", "bell_3.png", "Bird1", "Bird2", "Bird3", "Plane1", "Plane2", "Plane3",
};
constexpr int kFirstBird = 3;
constexpr int kFirstPlane = 6;

// The kind is drawn from a bell curve: mostly birds, with planes rare at one end and rich bells at the other.
constexpr double kKindMean = 3;
constexpr double kKindDeviation = 1;
constexpr double kPlaneBelow = 1.2;
constexpr double kBirdBelow = 3.8;
constexpr double kSmallBellBelow = 4.3;
constexpr double kMiddleBellBelow = 4.8;

constexpr int kLaneCount = 4;
/// The lane of the last spawn and the way the lanes run.
struct GearLanes {
    int gearLane = 0;
    int gearLaneStep = 1;
};
constexpr float kSpawnMargin = 150;

// The game shifts gears by position, so their bodies are not dynamic. Both masks name the hero
// alone, so gears take no notice of each other.
void giveBody(Node* gear, Category category, Size size)
{
    PhysicsBody::attach(gear, {.size = size,
                               .category = category,
                               .collisionMask = HERO_CATEGORY,
                               .contactMask = HERO_CATEGORY,
                               .dynamic = false});
}

Node* createFlyer(Category category, int firstMovement)
{
    Armature* flyer = Armature::create(kArmature);
    if (!flyer)
        return nullptr;
    flyer->setName(GEARS_LIST[firstMovement + KWUtility::getRandNum(2)]);
    flyer->play(flyer->getName());
    giveBody(flyer, category, solidPart(flyer));
    return flyer;
}

Node* createBell(int kind)
{
    Sprite* bell = Sprite::createWithFrame(GEARS_LIST[kind]);
    if (!bell)
        return nullptr;
    bell->setName(GEARS_LIST[kind]);
    bell->setTag(kind);
    giveBody(bell, BELL_CATEGORY, bell->getContentSize());
    return bell;
}

Node* createByChance()
{
    // With mean 3 and deviation 1, about 4 draws in 100 give a plane, 75 a bird and 21 a bell. A
    // draw of 4.5 gives the middle bell.
    const double draw = KWUtility::getNormalDistribution(kKindMean, kKindDeviation);
    if (draw < kPlaneBelow)
        return createFlyer(PLANE_CATEGORY, kFirstPlane);
    if (draw < kBirdBelow)
        return createFlyer(BIRD_CATEGORY, kFirstBird);
    return createBell(draw < kSmallBellBelow ? 0 : draw < kMiddleBellBelow ? 1 : 2);
}

float heightInNextLane(const Rect& sky)
{
    // In a sky from 0 to 800 a lane is 200 high. From the starting state the lanes run 1, 2, 3, 2,
    // 1, 0, 1, so the first height lies between 200 and 400.
    const double laneHeight = sky.size.height / kLaneCount;
    auto& [gearLane, gearLaneStep] = service<GearLanes>();
    const double bottom = sky.minY() + sweepLane<0, kLaneCount - 1>(gearLane, gearLaneStep) * laneHeight;
    return static_cast<float>(KWUtility::getRandNum(bottom, bottom + laneHeight));
}

} // namespace

Node* createGear()
{
    const Rect sky = VisibleRect::getVisibleRect();
    const float y = heightInNextLane(sky);
    Node* gear = createByChance();
    if (gear) {
        const float height = gear->getContentSize().height;
        // Keeps the centre a full height from both edges: a gear 100 high in a sky from 0 to 800
        // stays between 100 and 700.
        gear->setPosition({sky.maxX() + kSpawnMargin, std::clamp(y, sky.minY() + height, sky.maxY() - height)});
    }
    return gear;
}

} // namespace flying
