#pragma once

#include <string>

/// The analytics service. It has no network behind it: events go to the log and nowhere else.
class Analytics {
public:
    static Analytics* getInstance();

    /// Notes that the player is looking at the screen of that label, which opens a session if none is open.
    void sendScreenEvent(std::string label);
    /// Closes the session; without one it does nothing.
    void endSession();

    /// The label sent last; empty outside a session.
    const std::string& currentScreen() const { return screen_; }

private:
    std::string screen_;
};
