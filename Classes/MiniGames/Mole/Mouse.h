#pragma once

#include "MiniGames/MiniGameLayer.h"

namespace engine {
class Armature;
}
class MouseHole;

/// Whack-a-mole: every half second a mole or a bomb comes out of one of nine holes. Hitting a mole scores; hitting a
/// bomb ends the game.
class Mouse : public MiniGameLayer {
public:
    static Mouse* create() { return engine::create<Mouse>(); }
    bool init() override;

    int getCurrency() const override { return score / 3; }

protected:
    void gameStart() override;

private:
    bool initHoles();
    bool initHammer();
    void generateGears();
    MouseHole* pickFreeHole() const;
    bool onTouchBegan(engine::Vec2 point);
    void strike(MouseHole* hole);
    void showHammer(const MouseHole* hole);
    void touchCharacter(MouseHole* hole);
    void touchBomb(MouseHole* hole);

    /// Row by row, from the lower left.
    std::array<MouseHole*, 9> holes{};
    engine::Armature* hammer = nullptr;
};
