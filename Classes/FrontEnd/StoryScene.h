#pragma once

#include "engine/scene/Scene.h"
#include "libs/vrk_extends/KWWidgetLayer.h"

namespace engine {
class Armature;
}

/// One page of the story that tells why the princess needs a doctor: a moving picture with a spoken text. It turns to
/// the next page by itself or on the skip button, and the last page leads to the map.
class StoryScene : public namespaceKW::KWWidgetLayer {
public:
    /// The scene of a page, counted from 0.
    static engine::Scene* createScene(int page = 0) { return engine::Scene::holding(create(page)); }
    static StoryScene* create(int page = 0) { return engine::createWith<StoryScene>(&StoryScene::initLayer, page); }
    ~StoryScene() override;

    /// Fades from the running scene to the map: the way back from a level.
    static void backToMapScene();
    /// Decodes a page's voice in the background, so that the page can start it without a pause.
    static void preload(int page = 0);

protected:
    void onEnter() override;
    void uiButtonCallback(engine::Widget* sender, engine::TouchEvent event) override;

private:
    bool initLayer(int page);
    bool initUI();
    void startAnimation();
    void changeScene();

    /// The page shown, from 0. Each page hands it on, so every visit starts at the first.
    int m_pCurrentLayer = 0;
    std::string armatureFile;
    engine::Armature* pageArmature = nullptr;
    bool isChanging = false;
};
