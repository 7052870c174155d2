/*
 * Runs a layer's pause state and its optional tick. Pausing and resuming pass through one private
 * switch, which sets the flag, the tick, the timers and the listeners together.
 */
#include "libs/vrk_extends/BaseGameLayer.h"

#include "engine/core/Log.h"

using namespace engine;

namespace namespaceKW {

namespace {
constexpr auto kTickTimer = "timeUpdate";
constexpr float kTickSeconds = 1;
} // namespace

bool BaseGameLayer::initWithUI(const std::string& file, bool useTimer)
{
    if (!(file.empty() ? RZLayer::init() : KWWidgetLayer::initWithFile(file)))
        return false;
    timerEnabled = useTimer;
    if (useTimer)
        setTimeUpdateEnable(true);
    return true;
}

bool BaseGameLayer::pauseGame()
{
    // `onEnter` clears the flag before it calls this, or the repeated pause would be turned away
    // here.
    if (paused)
        return false;
    setGamePaused(true);
    return true;
}

bool BaseGameLayer::resumeGame()
{
    if (!paused)
        return false;
    setGamePaused(false);
    return true;
}

void BaseGameLayer::setTimeUpdateEnable(bool enable)
{
    // The tick is removed, not held, so no part of a second carries over.
    if (!enable)
        cancelTimer(kTickTimer);
    else if (!hasTimer(kTickTimer))
        every(kTickSeconds, kTickTimer, [this] { timeUpdate(kTickSeconds); });
}

void BaseGameLayer::onEnter()
{
    KWWidgetLayer::onEnter();
    // A game paused off the scene is paused again, so that its override also reaches what was added since.
    if (std::exchange(paused, false))
        pauseGame();
}

void BaseGameLayer::timeUpdate(float seconds)
{
    logInfo("BaseGameLayer::timeUpdate ··· %f", seconds);
}

void BaseGameLayer::setGamePaused(bool pause)
{
    paused = pause;
    // A layer set up without the tick must not gain one when it resumes.
    if (timerEnabled)
        setTimeUpdateEnable(!pause);
    setTimersPaused(pause);
    setListenersPaused(pause);
}

} // namespace namespaceKW
