#pragma once

#include "libs/vrk_extends/KWWidgetLayer.h"

namespace engine {
class Text;
}

/// The mini-game chooser. It is pushed over the home screen or the map; a game takes its place, and makes a new chooser
/// when it ends.
class MiniGamesScene : public namespaceKW::KWWidgetLayer {
public:
    explicit MiniGamesScene(int gemsWon);
    ~MiniGamesScene() override;

    static engine::Scene* createScene();
    static MiniGamesScene* create() { return createWithGem(0); }
    /// A chooser that counts up the gems just won, which the stored balance must already hold.
    static MiniGamesScene* createWithGem(int gemsWon);

    /// Starts loading, behind an overlay.
    bool initAsync() override;
    /// Builds the screen, once everything has been loaded.
    bool init() override;

protected:
    void uiButtonCallback(engine::Widget* sender, engine::TouchEvent event) override;

private:
    void initCloud();
    void initAnimations();
    void playGemAniamtion();
    void changeGemText();
    void startGame(int index);
    void leave();

    int gemBalance = 0;
    int shownGems = 0;
    int gemsWon;
    engine::Text* gemLabel = nullptr;
};
