#pragma once

#include "MiniGames/MiniGameLayer.h"
#include "engine/render/SpriteFrame.h"

namespace engine {
class Sprite;
}

/// The kinds of tile, as the tags of their sprites.
enum TileTag { TOY_A_TAG = 943, TOY_B_TAG, GIFT_TAG, ICE_TAG };

/// Tile flipping: a board shows two toys, and a tap flips a tile from one to the other. When only one toy is left, the
/// next board comes. Later boards are larger, and may hold a gift that flips the rarer toy or a frozen toy that stays.
class Unification : public MiniGameLayer {
public:
    static Unification* create() { return engine::create<Unification>(); }
    bool init() override;

    int getCurrency() const override { return score / 15 * 10; }

private:
    /// A toy's name, picture and count, for what is alike for either toy.
    struct Toy {
        std::string& name;
        engine::Ref<engine::SpriteFrame>& frame;
        int& count;
    };

    Toy toy(int tag);
    /// From 0 for a board of 2 by 2 tiles to 3 for one of 5 by 5.
    int level() const;

    void initMaterials();
    void splitCell();
    engine::Sprite* makeSpecialTile(int cell);
    engine::Sprite* makeToyTile(int cell);
    bool onTouchBegan(engine::Vec2 point);
    void touchGear();
    void flipGrid(engine::Sprite* tile);
    void onFlipEnd(const engine::Sprite* tile);
    void next();
    void buildNextBoard();
    void onBoardShown() { canTouch = true; }

    engine::Node* boardFrame = nullptr;
    engine::Node* board = nullptr;
    /// Column by column, from the lower left.
    std::vector<engine::Sprite*> tiles;
    std::string toyNameA;
    std::string toyNameB;
    engine::Ref<engine::SpriteFrame> toyFrameA;
    engine::Ref<engine::SpriteFrame> toyFrameB;
    /// The toy's tiles on the board, a frozen one included. A flip counts when it has landed.
    int countA = 0;
    int countB = 0;
    int boardNumber = 1;
    /// False from a board's completion until the next one has grown in.
    bool canTouch = true;
};
