/*
 * Starts the game and carries it through losing and regaining the screen. The view is fitted
 * before the first scene is created, so whatever that scene places by the design offset gets the
 * final one. Going to the background and coming back mirror each other for the main loop and the
 * music.
 */
#include "App/GameApplication.h"

#include "AdapterScreen.h"
#include "AudioHelper.h"
#include "FrontEnd/LoadingScene.h"
#include "engine/scene/Director.h"
#include "services/AdsManager.h"

using namespace engine;

namespace {

constexpr const char* kViewName = "Wren";

} // namespace

SurfaceFormat GameApplication::getSurfaceFormat() const
{
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool GameApplication::onLaunch()
{
    if (View::get().getName().empty())
        View::get().setName(kViewName);
    AdapterScreen::getInstance()->setUpScreenAdapter(kDesignSize.width, kDesignSize.height);
    Director::get().run(LoadingScene::createScene());
    return Director::get().getRunningScene() != nullptr;
}

void GameApplication::onEnterBackground()
{
    Director::get().setLoopRunning(false);
    Audio::get().pauseMusic();
    // Effects, the queued sequence and the repeating sound are dropped here, not paused, so
    // nothing of them resumes in the foreground.
    AudioHelper::getInstance()->stopAllSound();
}

void GameApplication::onEnterForeground()
{
    Director::get().setLoopRunning(true);
    AdsManager::getInstance()->showAds(ADS_TYPE_CROSSPROMO);
    Audio::get().resumeMusic();
}
