#pragma once

#include "MiniGames/MiniPopupLayer.h"

/// Offers a paused mini-game's player a new round or the way out.
class MiniPauseLayer : public MiniPopupLayer {
public:
    static MiniPauseLayer* create(MiniGameLayer* game) { return engine::create<MiniPauseLayer>(game); }
    using MiniPopupLayer::init;
    bool init(MiniGameLayer* game);

protected:
    void uiButtonCallback(engine::Widget* sender, engine::TouchEvent event) override;
};
