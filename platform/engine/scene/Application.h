#pragma once

namespace engine {

/// The bits a pixel that the game asks of its drawing surface.
struct SurfaceFormat {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

/// The game as its host sees it.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before the window opens.
    virtual SurfaceFormat getSurfaceFormat() const = 0;
    /// The engine is ready: set the view up and run the first scene.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
};

} // namespace engine
