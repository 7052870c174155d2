#pragma once

#include "App/GameApplication.h"
#include "support/Harness.h"

/// The harness with the whole game on it. Nothing runs until `start`, so a test can store values first.
class Game : public Harness {
public:
    Game() : Game(Options{}) {}
    explicit Game(const Options& options);

    /// Launches the game at one of the screens of StartScreens.cpp.
    void start(const std::string& screen = "loading");

    /// Makes the moves of `play` for that many frames, and then lifts the finger, whatever it was doing. False when
    /// `play` is over before that.
    bool playUpTo(int frames, const std::function<void(Harness&)>& play);

    /// As when the window is minimised, and restored.
    void enterBackground() { application_.onEnterBackground(); }
    void enterForeground() { application_.onEnterForeground(); }

private:
    GameApplication application_;
};
