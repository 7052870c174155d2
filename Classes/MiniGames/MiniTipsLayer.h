#pragma once

#include "libs/vrk_extends/CoverLayer.h"

/// The popup that opens every mini-game. It shows and says how to play, counts down after a tap, and closes itself.
class MiniTipsLayer : public namespaceKW::CoverLayer {
public:
    static MiniTipsLayer* create(int gameIndex) { return engine::create<MiniTipsLayer>(gameIndex); }
    /// Loads the pictures that the tips of a game open with, without opening them.
    static void loadPictures(int gameIndex);
    using CoverLayer::init;
    bool init(int index);

protected:
    void onEnterTransitionFinished() override;

private:
    /// Takes every touch; the first once the box is shown starts the countdown.
    bool onTipsTouchBegan(const engine::Touch& touch);
    void playEnterAnim();
    void onIconShown();
    void onBoxShown();
    /// Says the game's lines, one after the other.
    void playSounds();
    void countDown();

    engine::Widget* tipsBox = nullptr;
    engine::Widget* tipsIcon = nullptr;
    int gameIndex = 0;
    std::size_t countDownStep = 0;
    bool enterAnimPlayed = false;
    bool tapEnabled = false;
};
