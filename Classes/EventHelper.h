#pragma once

/// The kinds of screen that report being viewed.
enum EventType : int {
    EVENT_TYPE_LEVEL,
    EVENT_TYPE_MINIGAME,
    EVENT_TYPE_HOME,
    EVENT_TYPE_INTRO,
    EVENT_TYPE_MAP,
    EVENT_TYPE_RECEPTION,
};

/// Tells the analytics service which screen the player is looking at.
class EventHelper {
public:
    /// Sends the screen's label. Only levels and mini-games have an index, counted from 0. A pair without a label
    /// sends nothing.
    static void sendEvent(EventType type, int index = 0);
};
