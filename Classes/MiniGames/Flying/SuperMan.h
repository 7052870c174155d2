#pragma once

#include "MiniGames/MiniGameLayer.h"

namespace engine {
class Armature;
class PhysicsBody;
class Sprite;
} // namespace engine

/// The flying game: each tap lifts the hero, past birds that cost time and bells that add some. A plane or the ground
/// ends the flight, and every second flown scores.
class SuperMan : public MiniGameLayer {
public:
    SuperMan() { needsPhysics = true; }

    static SuperMan* create() { return engine::create<SuperMan>(); }
    /// Loads the sky, which is the largest picture of the first frame.
    static void loadFirstPictures();
    bool init() override;

    int getCurrency() const override { return score / 10 * 10; }
    bool pauseGame() override;
    bool resumeGame() override;

protected:
    void onEnter() override;
    void update(float) override { scroll(); }
    void gameStart() override;
    void onSecondPlayed() override;
    void spashShow(const engine::Value& payload) override;

private:
    bool initSky();
    bool initSuperMan();
    void initTopGround();
    void holdHero(bool held);
    void generateGears();
    bool onTouchBegan();
    void scroll();
    void scrollSky();
    void scrollGears();
    void onContactBegin(const engine::PhysicsBody& first, const engine::PhysicsBody& second);
    void handleCollision(const engine::PhysicsBody& body);
    void hitPlane();
    void hitBird(engine::Node* bird);
    void hitBell(engine::Node* bell);
    void hitGround();
    void onMovementEvent(const std::string& movement);

    engine::Armature* hero = nullptr;
    /// Null once a plane has hit him.
    engine::PhysicsBody* heroBody = nullptr;
    /// The sky that leads, and the one that follows on its right.
    engine::Sprite* background1 = nullptr;
    engine::Sprite* background2 = nullptr;
    /// The planes, birds and bells that have not yet gone by.
    std::vector<engine::Ref<engine::Node>> gears;
    int elapsedSeconds = 0;
};
