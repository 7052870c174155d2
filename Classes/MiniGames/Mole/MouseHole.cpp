/*
 * Plays the life of one hole as a small state machine: empty, appearing, waiting, disappearing and
 * empty again, with a hit as a shortcut back to empty. `setHole` must name the movements before
 * `appear` starts a round. From there the end of a movement or the wait timer brings on the next
 * state.
 */
#include "MiniGames/Mole/MouseHole.h"

#include "engine/armature/Armature.h"

using namespace engine;

namespace {
constexpr auto kEmptyMovement = "well_single";
constexpr auto kWaitTimer = "wait";
constexpr float kWaitSeconds = 1;
// Relative to the hole's position and not scaled with it: a hole at (120, 380) is hit from (40,
// 260) to (200, 420).
constexpr Rect kHitBox{{-80, -120}, {160, 160}};
} // namespace

bool MouseHole::init(const std::string& armatureName, const std::string& appear, const std::string& disappear,
                     const std::string& hit)
{
    this->armatureName = armatureName;
    appearMovement = appear;
    disappearMovement = disappear;
    hitMovement = hit;
    return initHole();
}

bool MouseHole::initHole()
{
    armature = Armature::create(armatureName);
    if (!armature)
        return false;
    armature->onComplete([this](const std::string&) { onMovementEvent(); });
    addChild(armature);
    changeHoleNormal();
    return true;
}

void MouseHole::setHole(MouseHoleType type, std::string appear, std::string disappear, std::string hit)
{
    setHoleType(type);
    appearMovement = std::move(appear);
    disappearMovement = std::move(disappear);
    hitMovement = std::move(hit);
}

void MouseHole::appear()
{
    if (appearMovement.empty())
        return;
    armature->play(appearMovement, Loop::Once);
    holeState = HOLE_APPEAR;
}

void MouseHole::onhit()
{
    if (hitMovement.empty())
        return;
    // A timer left running would start the disappearing movement in the middle of the hit.
    cancelTimer(kWaitTimer);
    armature->play(hitMovement, Loop::Once);
    holeState = HOLE_HIT;
}

Rect MouseHole::getHitBox() const
{
    return {getPosition() + kHitBox.origin, kHitBox.size};
}

void MouseHole::onMovementEvent()
{
    // In the other states the end of a movement changes nothing; waiting is ended by the timer or
    // a hit.
    if (holeState == HOLE_APPEAR)
        changeHoleWait();
    else if (holeState == HOLE_DISAPPEAR || holeState == HOLE_HIT)
        changeHoleNormal();
}

void MouseHole::changeHoleWait()
{
    after(kWaitSeconds, kWaitTimer, [this] { changeHoleDisappear(); });
    holeState = HOLE_WAIT;
}

void MouseHole::changeHoleDisappear()
{
    if (disappearMovement.empty())
        return;
    armature->play(disappearMovement, Loop::Once);
    holeState = HOLE_DISAPPEAR;
}

void MouseHole::changeHoleNormal()
{
    armature->play(kEmptyMovement);
    holeState = HOLE_NORMAL;
}
