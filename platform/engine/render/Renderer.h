#pragma once

#include "engine/core/Service.h"
#include "engine/render/Blend.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

#include <memory>

namespace engine {

class Node;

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
    /// Draws `part` of a texture, as fractions of its size from the lower left, so that it fills `box`. Every
    /// picture comes this way, so it is inline.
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
    /// Most tints are opaque, so the work of the others is kept out of the way of the drawing.
    [[gnu::noinline]] static Color premultiplied(Color tint);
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

/// A box as it lies in the world: its four corners, in the order of a quad's.
struct Renderer::Placed {
    Placed(const Rect& box, const Transform& toWorld)
    {
        const Vec2 across = toWorld.xAxis * box.size.width;
        const Vec2 up = toWorld.yAxis * box.size.height;
        corners[0] = toWorld.apply(box.origin);
        corners[1] = corners[0] + across;
        corners[2] = corners[0] + up;
        corners[3] = corners[1] + up;
    }

    /// Whether it lies wholly beyond one side of `area`; touching counts as beyond.
    bool liesOutside(const Rect& area) const
    {
        const auto& [a, b, c, d] = corners;
        const auto lowest = [](float one, float two, float three, float four) {
            return std::min(std::min(one, two), std::min(three, four));
        };
        const auto highest = [](float one, float two, float three, float four) {
            return std::max(std::max(one, two), std::max(three, four));
        };
        return highest(a.x, b.x, c.x, d.x) <= area.minX() || lowest(a.x, b.x, c.x, d.x) >= area.maxX() ||
               highest(a.y, b.y, c.y, d.y) <= area.minY() || lowest(a.y, b.y, c.y, d.y) >= area.maxY();
    }

    float area() const { return std::abs((corners[1] - corners[0]).cross(corners[2] - corners[0])); }

    /// Gives the quad's corners the premultiplied colour and shows `part` of the texture on them.
    void fill(Quad& quad, const Rect& part, Color color) const
    {
        // A texture's first row is its top one.
        const float bottom = 1 - part.minY();
        const float top = 1 - part.maxY();
        quad.corners[0] = {corners[0], {part.minX(), bottom}, color};
        quad.corners[1] = {corners[1], {part.maxX(), bottom}, color};
        quad.corners[2] = {corners[2], {part.minX(), top}, color};
        quad.corners[3] = {corners[3], {part.maxX(), top}, color};
    }

    std::array<Vec2, 4> corners;
};

[[gnu::always_inline]] inline void Renderer::add(const Placed& placed, const Rect& part, Color tint, unsigned texture,
                                                 Blend blend, const Coverage& coverage)
{
    const bool needsNoBlending =
        blend == Blend::Normal && coverage.ofWhole() == Coverage::Kind::Opaque && tint.a == kOpaque;
    const Color color = tint.a == kOpaque ? tint : premultiplied(tint);
    placed.fill(queue_->next(placed.area(), texture, needsNoBlending ? Blend::Replace : blend, color, coverage), part,
                color);
}

[[gnu::always_inline]] inline void Renderer::drawTexture(Texture& texture, const Rect& part, const Rect& box,
                                                         const Transform& toWorld, Color tint, Blend blend)
{
    const Placed placed(box, toWorld);
    if (placed.liesOutside(getVisibleArea()))
        return;
    if (!texture.uploaded_)
        texture.upload();
    texture.undrawnBytes_ = 0;

    add(placed, part, tint, texture.handle_, blend, texture.coverage_);
}

} // namespace engine
