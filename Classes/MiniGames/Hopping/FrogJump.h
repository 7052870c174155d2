#pragma once

#include "MiniGames/MiniGameLayer.h"

namespace engine {
class Sprite;
}

/// Leaf hopping: the player taps the lotus leaf in the row above the frog, which hops onto it while the pond slides
/// down. A tap on the water ends the game.
class FrogJump : public MiniGameLayer {
public:
    static FrogJump* create() { return engine::create<FrogJump>(); }
    bool init() override;

    int getCurrency() const override { return score / 75 * 10; }

private:
    bool initModel();
    void generateLeaves(int row);
    engine::Node* placeLeaf(int row, int column);
    void placeBellLeaf(int row, int otherColumn);
    bool onTouchBegan(engine::Vec2 point);
    void takeBell(engine::Node* leaf);
    void moveDownward(engine::Vec2 target);
    void slideLeaves();
    void recycleLeaf(engine::Node* leaf);
    void jumpEnd();
    void fallIn(engine::Vec2 point);

    /// The leaves in play, the lowest first. A leaf's tag is its row; the frog sits in row 0.
    std::vector<engine::Node*> leaves;
    namespaceKW::RecyclableNode<engine::Node*> leafPool;
    engine::Sprite* frog = nullptr;
    engine::Sprite* jumpingFrog = nullptr;
    bool jumping = false;
};
