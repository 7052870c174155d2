/*
 * Carries one vehicle along the road and sizes it by its height below the crest. Once started,
 * traffic goes through three steps a frame: travel, scale, then the fade and the check for the
 * road's end. The player's car is only rescaled. Reaching the end and finishing the broken
 * movement both lead to removeCar, which tells the callback before the vehicle leaves its parent.
 */
#include "MiniGames/Racing/Car.h"

#include "AdapterScreen.h"
#include "MiniGames/Racing/Road.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float kCrestAboveCenter = 140;
constexpr float kRoadLength = 500;

constexpr float kFarScale = 0.2f;
constexpr float kNearScale = 0.6f;
constexpr float kGrowingLength = 400;

// Both ends of the road are in view, so the traffic fades there instead of blinking in and out.
constexpr float kFadingLength = 20;
constexpr float kAppearSeconds = 0.25f;

} // namespace

bool Car::init(const std::string& armatureName, const std::string& movementName, int row)
{
    armature = Armature::create(armatureName);
    if (!armature)
        return false;
    armature->play(movementName);
    armature->pause();
    armature->onComplete([this](const std::string& movement) { onMovementEvent(movement); });

    setContentSize(armature->getContentSize());
    setAnchor(armature->getAnchor());
    armature->setPosition(-armature->getBoundingBox().origin);
    addChild(armature);
    setRowIndex(row);
    return true;
}

float Car::getCarMaxY()
{
    return designCenter().y + kCrestAboveCenter;
}

float Car::getCarMinY()
{
    return getCarMaxY() - kRoadLength;
}

void Car::start()
{
    armature->resume();
    setUpdating(true);
    updateCarScale();
    // The fade runs on the armature, because updateCarLogic writes the vehicle's own opacity each
    // frame and would overwrite it.
    if (!isMyCar) {
        armature->setOpacity(0);
        armature->run(fadeIn(kAppearSeconds));
    }
}

void Car::broken()
{
    if (brokenName.empty())
        removeCar();
    else
        armature->play(brokenName, Loop::Once);
}

void Car::pauseCar()
{
    setPaused(true);
    armature->pause();
}

void Car::resumeCar()
{
    setPaused(false);
    armature->resume();
}

void Car::setRowIndex(int row)
{
    rowIndex = row;
    setRotation(racing::laneOf(row).rotation);
}

void Car::update(float)
{
    if (isMyCar)
        return updateCarScale();
    updateCarPosition();
    updateCarScale();
    updateCarLogic();
}

void Car::updateCarPosition()
{
    // In lane 1 a speed of -2 moves the vehicle by -1.1 sideways and -2 upwards, so it fans out to
    // the left as it comes nearer.
    setPosition(getPosition() + Vec2{racing::laneOf(rowIndex).drift, 1} * speed);
}

void Car::updateCarScale()
{
    // A vehicle 20 points below the crest has a nearness of 0.05 and a scale of 0.22. From 400
    // points down the scale stays at 0.6.
    const float nearness = std::clamp((getCarMaxY() - getPosition().y) / kGrowingLength, 0.f, 1.f);
    setScale(std::lerp(kFarScale, kNearScale, nearness));
}

void Car::updateCarLogic()
{
    const float belowCrest = getCarMaxY() - getPosition().y;
    const float stillToGo = getPosition().y - getCarMinY();
    if (stillToGo < 0)
        return removeCar();
    setVisible(belowCrest >= 0);
    setOpacity(static_cast<int>(kOpaque * std::min(belowCrest, stillToGo) / kFadingLength));
}

void Car::onMovementEvent(const std::string& movement)
{
    if (movement == brokenName)
        removeCar();
}

void Car::removeCar()
{
    removeCallback(this);
    removeFromParent();
}
