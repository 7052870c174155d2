#pragma once

#include "engine/core/Service.h"
#include "engine/render/Blend.h"
#include "engine/render/SpriteFrame.h"

#include <memory>

namespace engine {

class Batcher;
class DrawQueue;
class Node;
struct Quad;

/// What nodes draw with. Boxes are given in a node's own coordinates together with its transform; tints have straight
/// alpha. What lies outside the clip or the screen costs nothing more.
class Renderer : public Service<Renderer> {
public:
    /// A surface to draw on.
    struct Target {
        unsigned framebuffer = 0;
        /// The pixels that show `points`, from the surface's lower left.
        Rect viewport;
        Size points;
        /// Whether the first row in memory is the top one, as in a texture.
        bool topRowFirst = false;
    };

    Renderer();
    ~Renderer();

    /// Draws the whole picture so that it fills `box`. A negative width or height mirrors it.
    void drawFrame(const SpriteFrame& frame, const Rect& box, const Transform& toWorld, Color tint,
                   Blend blend = Blend::Normal);
    /// Draws `part` of the picture, in points from its lower left, so that it fills `box`.
    void drawFramePart(const SpriteFrame& frame, const Rect& part, const Rect& box, const Transform& toWorld,
                       Color tint);
    /// Draws `part` of a texture, as fractions of its size from the lower left, so that it fills `box`.
    void drawTexture(Texture& texture, const Rect& part, const Rect& box, const Transform& toWorld, Color tint,
                     Blend blend = Blend::Normal);
    void fill(const Rect& box, const Transform& toWorld, Color color);

    /// Until the matching pop, draws only inside this upright world rectangle and the clips already in force.
    void pushClip(const Rect& world);
    void popClip();
    /// The part of the world that drawing can reach now, for nodes that cull their own content.
    const Rect& getVisibleArea() const { return clips_.back(); }

    /// Runs `drawing` cut to where `stencil` is more opaque than the threshold, or to where it is not.
    void drawThroughStencil(Node& stencil, const Transform& toWorld, float alphaThreshold, bool inverted,
                            const std::function<void()>& drawing);

    /// Runs `drawing` on the target, which is first filled with `background` if there is one. A GL context must exist,
    /// and `drawing` must not start on another target.
    void drawOn(const Target& target, std::optional<Color> background, const std::function<void()>& drawing);
    /// Draws the director's visible scene with its fade.
    void drawScene();

    /// How many pixels of the target show one point.
    float getDensity() const { return target_.viewport.size.width / target_.points.width; }
    /// The draw calls that the latest target took.
    int getDrawCalls() const;

private:
    /// Each nested stencil has a bit of its own; a pixel is drawn where the bits in use have the wanted values.
    struct StencilTest {
        unsigned used = 0;
        unsigned wanted = 0;
    };

    struct Placed;

    void add(const Placed& placed, const Rect& part, Color tint, unsigned texture, Blend blend,
             const Coverage& coverage);
    void flush();
    void applyClip();
    void applyStencilTest();
    void writeStencil(Node& stencil, const Transform& toWorld, float alphaThreshold, unsigned bit, bool value);

    std::unique_ptr<Batcher> batcher_;
    std::unique_ptr<DrawQueue> queue_;
    Target target_;
    std::vector<Rect> clips_;
    StencilTest stencilTest_;
};

} // namespace engine
