#pragma once

/// What the game asks of the app's Java side. Without one, a call logs an error and does nothing.
class CrossApi {
public:
    static void showPrivacyPage();
    /// The code that the Java side reports for the platform, or 0.
    static int getPlatformCode();
};
