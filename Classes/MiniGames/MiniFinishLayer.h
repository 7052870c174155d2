#pragma once

#include "MiniGames/MiniPopupLayer.h"

/// Shows a finished mini-game's score, record and gems, and leads back to the chooser.
class MiniFinishLayer : public MiniPopupLayer {
public:
    static MiniFinishLayer* create(MiniGameLayer* game) { return engine::create<MiniFinishLayer>(game); }
    using MiniPopupLayer::init;
    bool init(MiniGameLayer* game);

protected:
    void uiButtonCallback(engine::Widget* sender, engine::TouchEvent event) override;
};
