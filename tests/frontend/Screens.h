#pragma once

#include "engine/core/Files.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/ui/Text.h"
#include "support/Game.h"

/// Goes straight to a screen that the test has made.
inline void replaceScreen(Harness& game, engine::Node* screen)
{
    engine::Director::get().replaceScene(engine::Scene::holding(screen));
    game.step();
}

inline const std::string& textOf(Harness& game, const std::string& name)
{
    return game.waitFor<engine::Text>(name).getString();
}

/// Saves what is on screen as a photo of that name.
inline void savePhoto(Harness& game, const std::string& name)
{
    game.screenshot().save(engine::files::writableFolder() + name);
}
