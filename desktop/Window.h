#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Context.h"

#include <optional>

namespace engine {
class Texture;
}

/// The game's window. It shows the game's picture whole and undistorted in its middle, whatever size the window is
/// given, and a backdrop round it where the window is of another shape.
class Window {
public:
    Window() = default;
    ~Window();

    /// Opens a window of that size, shrunk to fit the desktop and grown up to `largestScale` times, for a picture of
    /// that shape. A failure is logged.
    bool open(engine::Size size, engine::Size picture, float largestScale, const engine::SurfaceFormat& format);

    /// Where the game lies in the window, in the units of SDL's events.
    engine::Rect getPicture() const;
    /// Draws the visible scene, and the backdrop if there is one, and shows them.
    void present(engine::Texture* backdrop);

private:
    void drawBackdrop(engine::Texture& backdrop, engine::Size surface);

    std::optional<engine::Context> context_;
    engine::Size shape_;
};
