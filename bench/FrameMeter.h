#pragma once

#include "engine/render/Context.h"

#include <cstddef>

/// What one frame cost.
struct FrameCost {
    /// Processor time of the game's thread: logic and batching, without the driver's draw calls and its uploads of
    /// vertices and pictures.
    double ownMilliseconds = 0;
    /// Time on the clock until the last pixel was drawn.
    double wholeMilliseconds = 0;
    /// Processor time of all threads, which other programs disturb far less than the clock.
    double processorMilliseconds = 0;
    /// Time on the clock that the game's thread waited for pictures to be decoded before it could draw them.
    double pictureWaitMilliseconds = 0;
    int drawCalls = 0;
    std::size_t textureBytes = 0;
};

/// Plays frames as the desktop program does, in a window of the design size that needs no display, and measures them.
/// It must outlive the runtime, whose textures live in its context.
class FrameMeter {
public:
    FrameMeter();

    /// The name of the graphics driver's rasteriser.
    static const char* rasteriser();
    /// What one reading of the thread's processor time costs, which the game's own work does not include.
    double getReadingMilliseconds() const { return readingMilliseconds_; }
    /// Steps the game and draws it.
    FrameCost playFrame() const;

private:
    engine::Context context_;
    /// What one reading of the thread's processor time costs.
    double readingMilliseconds_;
};
