#include "engine/render/Renderer.h"

#include "engine/render/DrawQueue.h"
#include "engine/scene/Director.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

/// The bytes a frame may upload ahead of drawing them, which is a few milliseconds of copying.
constexpr std::size_t kUploadBudget = 16 << 20;

const Coverage kSolid(Coverage::Kind::Opaque);
constexpr unsigned kAllStencilBits = 0xff;

/// Most tints are opaque, so the work of the others is kept out of the way of the drawing.
[[gnu::noinline]] Color premultiplied(Color tint)
{
    return tint * Color{tint.a, tint.a, tint.a};
}

/// What two rectangles share; it has no area if they lie apart.
Rect overlap(const Rect& one, const Rect& other)
{
    const Vec2 low{std::max(one.minX(), other.minX()), std::max(one.minY(), other.minY())};
    const Vec2 high{std::min(one.maxX(), other.maxX()), std::min(one.maxY(), other.maxY())};
    return Rect::between(low, {std::max(low.x, high.x), std::max(low.y, high.y)});
}

void setPixelBox(void (*setter)(GLint, GLint, GLsizei, GLsizei), const Rect& box)
{
    const auto pixel = [](float value) { return static_cast<GLint>(std::lround(value)); };
    setter(pixel(box.minX()), pixel(box.minY()), pixel(box.maxX()) - pixel(box.minX()),
           pixel(box.maxY()) - pixel(box.minY()));
}

void clearTo(Color color)
{
    const auto level = [](std::uint8_t channel) { return static_cast<float>(channel) / kOpaque; };
    glDisable(GL_SCISSOR_TEST);
    glStencilMask(kAllStencilBits);
    glClearColor(level(color.r), level(color.g), level(color.b), level(color.a));
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

} // namespace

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

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

// Pictures

[[gnu::always_inline]] inline void Renderer::add(const Placed& placed, const Rect& part, Color tint, unsigned texture,
                                                 Blend blend, const Coverage& coverage)
{
    const bool needsNoBlending =
        blend == Blend::Normal && coverage.ofWhole() == Coverage::Kind::Opaque && tint.a == kOpaque;
    const Color color = tint.a == kOpaque ? tint : premultiplied(tint);
    placed.fill(queue_->next(placed.area(), texture, needsNoBlending ? Blend::Replace : blend, color, coverage), part,
                color);
}

void Renderer::drawFrame(const SpriteFrame& frame, const Rect& box, const Transform& toWorld, Color tint, Blend blend)
{
    const Rect whole{{}, frame.getSize()};
    const Rect trimmedBox = frame.getBox() == whole ? box : remap(frame.getBox(), whole, box);
    drawTexture(*frame.getTexture(), frame.getTextureBox(), trimmedBox, toWorld, tint, blend);
}

void Renderer::drawFramePart(const SpriteFrame& frame, const Rect& part, const Rect& box, const Transform& toWorld,
                             Color tint)
{
    const Rect kept = overlap(part, frame.getBox());
    if (kept.size.area() > 0) {
        drawTexture(*frame.getTexture(), remap(kept, frame.getBox(), frame.getTextureBox()), remap(kept, part, box),
                    toWorld, tint);
    }
}

void Renderer::drawTexture(Texture& texture, const Rect& part, const Rect& box, const Transform& toWorld, Color tint,
                           Blend blend)
{
    const Placed placed(box, toWorld);
    if (placed.liesOutside(getVisibleArea()))
        return;
    if (!texture.uploaded_)
        texture.upload();
    texture.undrawnBytes_ = 0;

    add(placed, part, tint, texture.handle_, blend, texture.coverage_);
}

void Renderer::fill(const Rect& box, const Transform& toWorld, Color color)
{
    if (const Placed placed(box, toWorld); color.a > 0 && !placed.liesOutside(getVisibleArea()))
        add(placed, {}, color, Batcher::kNoTexture, Blend::Normal, kSolid);
}

void Renderer::flush()
{
    queue_->flush();
}

// Clipping

void Renderer::pushClip(const Rect& world)
{
    clips_.push_back(overlap(world, getVisibleArea()));
    applyClip();
}

void Renderer::popClip()
{
    clips_.pop_back();
    applyClip();
}

void Renderer::applyClip()
{
    flush();
    const Rect everything{{}, target_.points};
    Rect area = getVisibleArea();
    if (area == everything)
        return glDisable(GL_SCISSOR_TEST);
    if (target_.topRowFirst)
        area.origin.y = everything.maxY() - area.maxY();
    glEnable(GL_SCISSOR_TEST);
    setPixelBox(glScissor, remap(area, everything, target_.viewport));
}

void Renderer::drawThroughStencil(Node& stencil, const Transform& toWorld, float alphaThreshold, bool inverted,
                                  const std::function<void()>& drawing)
{
    const StencilTest outer = stencilTest_;
    const unsigned bit = outer.used + 1;
    writeStencil(stencil, toWorld, alphaThreshold, bit, true);
    stencilTest_ = {outer.used | bit, outer.wanted | (inverted ? 0 : bit)};
    applyStencilTest();

    drawing();

    writeStencil(stencil, toWorld, alphaThreshold, bit, false);
    stencilTest_ = outer;
    applyStencilTest();
}

void Renderer::writeStencil(Node& stencil, const Transform& toWorld, float alphaThreshold, unsigned bit, bool value)
{
    flush();
    batcher_->setAlphaThreshold(alphaThreshold);
    glEnable(GL_STENCIL_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilMask(bit);
    glStencilFunc(GL_ALWAYS, value ? static_cast<GLint>(bit) : 0, bit);
    glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
    stencil.visit(*this, toWorld, kWhite);
    flush();
    batcher_->setAlphaThreshold(std::nullopt);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void Renderer::applyStencilTest()
{
    if (stencilTest_.used == 0)
        return glDisable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(stencilTest_.wanted), stencilTest_.used);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

// Targets

void Renderer::drawOn(const Target& target, std::optional<Color> background, const std::function<void()>& drawing)
{
    if (!batcher_) {
        batcher_ = std::make_unique<Batcher>();
        queue_ = std::make_unique<DrawQueue>(*batcher_);
    }
    target_ = target;
    clips_.assign(1, {{}, target.points});
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    setPixelBox(glViewport, target.viewport);
    if (background)
        clearTo(*background);

    batcher_->begin(target.points, target.topRowFirst);
    queue_->begin(target.points);
    drawing();
    flush();
}

void Renderer::drawScene()
{
    const Director& director = Director::get();
    if (Scene* scene = director.getVisibleScene())
        scene->visit(*this, {}, kWhite);
    fill(getVisibleArea(), {}, {0, 0, 0, static_cast<std::uint8_t>(std::lround(director.getDarkness() * kOpaque))});
    Texture::uploadAhead(kUploadBudget);
}

int Renderer::getDrawCalls() const
{
    return batcher_ ? batcher_->getDrawCalls() : 0;
}

} // namespace engine
