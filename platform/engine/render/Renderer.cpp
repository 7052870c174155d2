#include "engine/render/Renderer.h"

#include "engine/render/DrawQueue.h"
#include "engine/scene/Director.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

/// The bytes a frame may upload ahead of drawing them, which is a millisecond or two of copying.
constexpr std::size_t kUploadBudget = 8 << 20;

const Coverage kSolid(Coverage::Kind::Opaque);
constexpr unsigned kAllStencilBits = 0xff;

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

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

// Pictures

Color Renderer::premultiplied(Color tint)
{
    return tint * Color{tint.a, tint.a, tint.a};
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
