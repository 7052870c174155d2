#pragma once

#include "engine/scene/Scene.h"
#include "libs/vrk_extends/KWWidgetLayer.h"

/// The title screen: the animated logo, the play button that starts the story, and the ways to the mini-games, to the
/// store's pages and out of the game.
class HomeScene : public namespaceKW::KWWidgetLayer {
public:
    static engine::Scene* createScene() { return engine::Scene::holding(create()); }
    static HomeScene* create() { return engine::create<HomeScene>(); }
    /// Starts loading the logo, which fills the screen from its first frame on, and the sounds.
    static void preload();
    ~HomeScene() override;

    bool init() override;

protected:
    void onEnter() override;
    void uiButtonCallback(engine::Widget* sender, engine::TouchEvent event) override;

private:
    static void initDefaultData();
    static void clickedMoreGameButton();

    bool findLayoutButtons();
    bool addPlayButton();
    bool addLogo();
    void showLayoutButtons(bool visible);
    void addMoreGamesButton();
    void playPlayBtnAnim();

    void startStory();
    void openShop();
    bool onAndroidBackKey();
    void answerExitDialog(bool leaves);

    engine::Button* playButton = nullptr;
    engine::Button* shopButton = nullptr;
    engine::Button* rateUsButton = nullptr;
    engine::Button* privacyButton = nullptr;
    /// Keeps a double tap, or the back key's press and release, from acting twice.
    bool clickLocked = false;
};
