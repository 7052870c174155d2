#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Context.h"

#include <optional>

/// The game's window. It shows the view whole and undistorted, whatever size it is given.
class Window {
public:
    Window() = default;
    ~Window();

    /// Opens a window of that shape which fits the desktop and is at most `largestScale` times that size. A failure is
    /// logged.
    bool open(engine::Size shape, float largestScale, const engine::SurfaceFormat& format);

    /// Where the game lies in the window, in the units of SDL's events.
    engine::Rect getPicture() const;
    /// Draws the visible scene and shows it.
    void present();

private:
    void keepShape();

    std::optional<engine::Context> context_;
    engine::Size shape_;
    engine::Size size_;
    engine::Size fittedSize_;  // The last size that had the game's shape.
    engine::Size refusedSize_; // One that the desktop may insist on.
    int framesAtSize_ = 0;
};
