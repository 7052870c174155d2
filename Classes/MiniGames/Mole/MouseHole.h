#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Armature;
}

/// A hole's present or last occupant.
enum MouseHoleType { MOUSE_HOLE_NONE, MOUSE_HOLE_CHARACTER, MOUSE_HOLE_BOMB };

/// Only a normal hole is free.
enum HoleState { HOLE_NORMAL, HOLE_APPEAR, HOLE_DISAPPEAR, HOLE_WAIT, HOLE_HIT };

/// One hole of the mole game. Its occupant comes up, waits a second and goes down again, unless it is hit.
class MouseHole : public engine::Node {
public:
    static MouseHole* create(const std::string& armatureName, const std::string& appear = {},
                             const std::string& disappear = {}, const std::string& hit = {})
    {
        return engine::create<MouseHole>(armatureName, appear, disappear, hit);
    }
    /// A hole with no movement name does not play it: the hole stays as it is.
    bool init(const std::string& armatureName, const std::string& appear, const std::string& disappear,
              const std::string& hit);

    /// Chooses the next occupant, with the movements in which it comes, goes and is hit.
    void setHole(MouseHoleType type, std::string appear, std::string disappear, std::string hit);
    /// The type stays after the occupant has gone down, until the hole is given the next.
    void setHoleType(MouseHoleType type) { holeType = type; }
    /// Brings the occupant up.
    void appear();
    /// Shows the occupant being hit, after which the hole is free.
    void onhit();

    MouseHoleType getHoleType() const { return holeType; }
    HoleState getHoleState() const { return holeState; }
    /// Where a tap hits this hole, in its parent's coordinates.
    engine::Rect getHitBox() const;

private:
    /// Gives the hole its armature, showing it empty.
    bool initHole();
    void onMovementEvent();
    void changeHoleWait();
    void changeHoleDisappear();
    void changeHoleNormal();

    engine::Armature* armature = nullptr;
    std::string armatureName;
    std::string appearMovement;
    std::string disappearMovement;
    std::string hitMovement;
    HoleState holeState = HOLE_NORMAL;
    MouseHoleType holeType = MOUSE_HOLE_NONE;
};
