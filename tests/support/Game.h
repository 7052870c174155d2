#pragma once

#include "GameApplication.h"
#include "support/Harness.h"

/// The harness with the whole game on it. Nothing runs until `start`, so a test can store values first.
class Game : public Harness {
public:
    Game() : Game(Options{}) {}
    explicit Game(const Options& options);

    /// Launches the game at one of the screens of StartScreens.cpp.
    void start(const std::string& screen = "loading");

    /// As when the window is minimised, and restored.
    void enterBackground() { application_.onEnterBackground(); }
    void enterForeground() { application_.onEnterForeground(); }

private:
    GameApplication application_;
};
