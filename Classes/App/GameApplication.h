#pragma once

#include "engine/scene/Application.h"

/// The game's answers to its host: start-up, and leaving and regaining the screen.
class GameApplication : public engine::Application {
public:
    engine::SurfaceFormat getSurfaceFormat() const override;
    /// Fits the design box to the view and runs the loading screen.
    bool onLaunch() override;
    /// Stops the game and its sounds, and pauses the music.
    void onEnterBackground() override;
    /// Lets the game and its music go on.
    void onEnterForeground() override;
};
