#pragma once

#include "MiniGames/MiniGameLayer.h"
#include "MiniGames/Racing/Car.h"
#include "MiniGames/Racing/Road.h"

namespace engine {
class PhysicsBody;
}

/// The racing game: a swipe moves the ambulance by one lane. A roadblock slows it down for a while and another car ends
/// the drive. Every second scores by the speed.
class Racing : public MiniGameLayer {
public:
    Racing() { needsPhysics = true; }

    static Racing* create() { return engine::create<Racing>(); }
    bool init() override;

    int getCurrency() const override { return score / 10; }
    bool pauseGame() override;
    bool resumeGame() override;

protected:
    void gameStart() override;
    void onSecondPlayed() override { addScore(scoreFactor); }

private:
    enum class SlowState { Driving, Braking, Recovering };

    bool initBackGround();
    bool initMyCar();
    void generateGears();
    void onCarRemove(Car* vehicle) { std::erase(cars, vehicle); }
    void onTouchEnded(const engine::Touch& touch);
    void setMyCarRow(int row);
    void onLaneChangeEnd() { canSwipe = true; }
    void onContactBegin(engine::PhysicsBody& first, engine::PhysicsBody& second);
    void handleCollision(engine::PhysicsBody& body);
    void hitBlock(engine::PhysicsBody& body);
    void hitCar();
    void slowDown();
    void updateMySpeed();
    void doSetMySpeed(int speed);

    /// What rushes past: the road's markings and the palms beside it.
    engine::Armature* background = nullptr;
    /// Null once it has crashed.
    Car* myCar = nullptr;
    /// The cars and roadblocks on the road.
    std::vector<engine::Ref<Car>> cars;
    /// The road's speed in tenths.
    int speedFactor = racing::kFullSpeed;
    /// The points a second scores: one for each tenth of the road's speed.
    int scoreFactor = racing::kFullSpeed;
    SlowState slowState = SlowState::Driving;
    bool canSwipe = true;
};
