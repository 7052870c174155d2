#pragma once

#include "libs/vrk_extends/KWWidgetLayer.h"

namespace namespaceKW {

/// A playable layer: it can be paused, may tick once a second, and reports its result.
class BaseGameLayer : public KWWidgetLayer {
public:
    /// Always fails: a game layer is set up with `initWithUI`.
    bool initWithFile(const std::string& /*file*/) override { return false; }
    /// Loads the layout, unless the name is empty. With `useTimer`, `timeUpdate` runs every second of play.
    virtual bool initWithUI(const std::string& file, bool useTimer);

    virtual int getLevelScore() = 0;
    virtual int getLevelEvaluation() = 0;
    virtual bool isGameSuccess() = 0;

    /// Holds this layer's own timers, updates and listeners; its actions and its children go on. False when it is
    /// paused already.
    virtual bool pauseGame();
    /// Undoes the pause; the next tick comes a full second later. False when it is not paused.
    virtual bool resumeGame();
    virtual void resetGame() {}
    virtual void finishGame() {}
    virtual void nextLevel() {}

    /// Starts the tick, unless it is running, or stops it.
    void setTimeUpdateEnable(bool enable);

protected:
    void onEnter() override;
    /// The tick.
    virtual void timeUpdate(float seconds);

    /// Seconds of play, kept by the game.
    int gameTime = 0;
    bool paused = false;
    /// Whether the game was completed, not skipped.
    bool finished = false;
    bool timerEnabled = false;

private:
    void setGamePaused(bool pause);
};

} // namespace namespaceKW
