#pragma once

#include "libs/vrk_extends/KWArmature.h"

class CustomLevelLayer;

/// The suction cup at work. It lands on the patient, a hand shows that it wants rubbing, it squeezes for as long as it
/// is rubbed, and at last it pops off and, unless it stays on, removes itself. The level has loaded the armature "bb".
class SuctionCup : public namespaceKW::KWArmature {
public:
    /// What differs from level to level. Any of the functions may be left out.
    struct Handling {
        /// How far outside the cup a rub may begin.
        float reach = 0;
        /// From the middle of the cup to the hand.
        engine::Vec2 hintOffset;
        bool takesRubsWhileLanding = false;
        /// Whether the cup stays where it popped off, in its last pose and deaf to touches, until the level ends.
        bool staysOn = false;
        /// For a cup that stays on, the picture that it is put on, if that can move: the cup then goes with it.
        engine::Node* carrier = nullptr;
        /// Heard on every move of the finger; `wasWaiting` when this move set the cup going again.
        engine::Callback<void(bool wasWaiting)> rubbed;
        engine::Callback<void()> released;
        engine::Callback<void()> finished;
    };

    /// Puts a cup on the step with its mouth on that world point: into its tools layer, which goes when the step ends,
    /// or, for a cup that stays on, behind them.
    static void putOn(CustomLevelLayer& step, engine::Vec2 point, Handling handling);

private:
    void land(CustomLevelLayer& step);
    void waitForRubs(CustomLevelLayer& step);
    void rub();
    void popOff();

    Handling handling;
    engine::Node* handHint = nullptr;
    bool cupTouchArmed = false;
};
