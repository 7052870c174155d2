#pragma once

#include "AdapterScreen.h"
#include "engine/core/Files.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/ui/Text.h"
#include "support/Harness.h"

/// A harness that starts on any screen, without the way there.
struct Screens : Harness {
    explicit Screens(engine::Size window = kWindowShapes[0]) : Harness({.window = window})
    {
        AdapterScreen::getInstance()->setUpScreenAdapter(kDesignSize.width, kDesignSize.height);
    }
    void start(engine::Node* screen)
    {
        engine::Director::get().replaceScene(engine::Scene::holding(screen));
        step();
    }
};

inline const std::string& textOf(Harness& game, const std::string& name)
{
    return game.waitFor<engine::Text>(name).getString();
}

/// Saves what is on screen as a photo of that name.
inline void savePhoto(Harness& game, const std::string& name)
{
    game.screenshot().save(engine::files::writableFolder() + name);
}
