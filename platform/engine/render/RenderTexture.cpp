#include "engine/render/RenderTexture.h"

#include "engine/core/Log.h"
#include "engine/render/Context.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/View.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

namespace engine {
namespace {

constexpr Color kClear{0, 0, 0, 0};
/// Enough to stay in a processor's cache.
constexpr int kScannedPixels = 16 * 1024;

Color straightened(Color pixel)
{
    const auto channel = [alpha = pixel.a](int value) {
        return static_cast<std::uint8_t>(std::min(kOpaque, (value * kOpaque + alpha / 2) / alpha));
    };
    return {channel(pixel.r), channel(pixel.g), channel(pixel.b), pixel.a};
}

} // namespace

RenderTexture::RenderTexture(PixelSize size, float density) : Texture(size, density) {}

RenderTexture::~RenderTexture()
{
    if (!framebuffer_)
        return;
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &stencilBuffer_);
}

RenderTexture* RenderTexture::create(Size size, float density)
{
    const PixelSize pixels{static_cast<int>(size.width * density), static_cast<int>(size.height * density)};
    if (pixels.width > 0 && pixels.height > 0)
        return make<RenderTexture>(pixels, density);
    logError("a render texture of %g x %g points has no pixels", size.width, size.height);
    return nullptr;
}

void RenderTexture::clear()
{
    if (framebuffer_)
        drawOver(kClear, getSize(), [](Renderer&) {});
}

void RenderTexture::draw(Node* node)
{
    const Node* parent = node->getParent();
    paint([=](Renderer& renderer) {
        node->visit(renderer, parent ? parent->getTransformToWorld() : Transform{}, kWhite);
    });
}

void RenderTexture::paint(const std::function<void(Renderer&)>& drawing)
{
    drawOver(std::nullopt, getSize(), drawing);
}

bool RenderTexture::drawScene()
{
    return drawOver(kBlack, View::get().getSize(), &Renderer::drawScene);
}

Image RenderTexture::readPremultiplied()
{
    Image image(pixelSize_.width, pixelSize_.height);
    if (!framebuffer_)
        return image;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glReadPixels(0, 0, pixelSize_.width, pixelSize_.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    return image;
}

void RenderTexture::scanPremultiplied(const std::function<void(std::span<const Color>)>& take)
{
    const auto [width, height] = pixelSize_;
    const int rowsAtOnce = std::max(1, kScannedPixels / width);
    std::vector<Color> rows(static_cast<std::size_t>(rowsAtOnce * width), kClear);
    if (framebuffer_)
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    for (int first = 0; first < height; first += rowsAtOnce) {
        const int count = std::min(rowsAtOnce, height - first);
        if (framebuffer_)
            glReadPixels(0, first, width, count, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        take(std::span(rows).first(static_cast<std::size_t>(count * width)));
    }
}

Image RenderTexture::read()
{
    Image image = readPremultiplied();
    straighten(image);
    return image;
}

void RenderTexture::straighten(Image& image)
{
    for (Color& pixel : image.pixels()) {
        if (pixel.a > 0 && pixel.a < kOpaque)
            pixel = straightened(pixel);
    }
}

bool RenderTexture::drawOver(std::optional<Color> background, Size points,
                             const std::function<void(Renderer&)>& drawing)
{
    if (!framebuffer_) {
        if (!Context::ensure())
            return false;
        makeTarget();
        background = background.value_or(kClear);
    }
    Renderer& renderer = Renderer::get();
    renderer.drawOn({framebuffer_, {{}, getSize() * density_}, points, true}, background, [&] { drawing(renderer); });
    return true;
}

void RenderTexture::makeTarget()
{
    // Its first drawing clears it.
    if (!uploaded_)
        uploadPixels(nullptr);
    glGenRenderbuffers(1, &stencilBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencilBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, pixelSize_.width, pixelSize_.height);

    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle_, 0);
    for (const GLenum attachment : {GL_DEPTH_ATTACHMENT, GL_STENCIL_ATTACHMENT})
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, stencilBuffer_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        logError("the graphics driver cannot draw into %d x %d pixels", pixelSize_.width, pixelSize_.height);
}

} // namespace engine
