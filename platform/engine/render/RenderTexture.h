#pragma once

#include "engine/render/Texture.h"

#include <functional>
#include <span>

namespace engine {

class Node;
class Renderer;

/// A texture that can be drawn into and read back. It starts transparent, and a sprite can show it like any other.
/// Drawing into it takes effect at once and needs GL: a run without a window gets a hidden context for it.
class RenderTexture : public Texture {
public:
    RenderTexture(PixelSize size, float density);
    ~RenderTexture() override;

    /// `size` is in points; each side is cut to a whole number of pixels. Null, and logged, when that leaves none.
    static RenderTexture* create(Size size, float density);

    /// Makes every pixel transparent.
    void clear();
    /// Draws a subtree over what is there, placed as it is in the world; the texture's lower left is the world's
    /// origin.
    void draw(Node* node);
    /// Lets `drawing` draw over what is there, in points from the texture's lower left.
    void paint(const std::function<void(Renderer&)>& drawing);
    /// Replaces everything with what the player sees. False when there is no GL to draw with, which is logged.
    bool drawScene();

    /// With straight alpha, the top row first.
    Image read();
    /// As `read`, but with each colour still multiplied by its alpha: quicker, and what a texture is made of.
    Image readPremultiplied();
    /// Turns what `readPremultiplied` gave into what `read` gives. Safe on any thread.
    static void straighten(Image& image);
    /// Hands its pixels to `take` as `readPremultiplied` has them, a few rows at a time, so that measuring a large
    /// texture needs no new memory for a copy of it.
    void scanPremultiplied(const std::function<void(std::span<const Color>)>& take);

private:
    bool drawOver(std::optional<Color> background, Size points, const std::function<void(Renderer&)>& drawing);
    void makeTarget();

    unsigned framebuffer_ = 0;
    unsigned stencilBuffer_ = 0;
};

} // namespace engine
