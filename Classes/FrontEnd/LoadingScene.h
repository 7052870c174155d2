#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"

/// The first screen: the title picture and three running dots, for five seconds.
class LoadingScene : public engine::Layer {
public:
    static engine::Scene* createScene() { return engine::Scene::holding(create()); }
    static LoadingScene* create() { return engine::create<LoadingScene>(); }
    bool init();

private:
    void changeDots();
    void jumpToHome();

    int dotStep = 0;
    std::vector<engine::Ref<engine::Sprite>> dots;
};
