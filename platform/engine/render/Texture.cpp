#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

std::size_t residentBytes = 0;

std::size_t bytesFor(PixelSize size)
{
    return static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * sizeof(Color);
}

} // namespace

Texture::Pixels::Pixels(Image straight) : premultiplied(std::move(straight))
{
    const auto [width, height] = premultiplied.getSize();
    int left = width;
    int right = 0;
    int top = height;
    int bottom = 0;
    Color* pixel = premultiplied.pixels().data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, ++pixel) {
            const std::uint8_t alpha = pixel->a;
            if (alpha < kOpaque) {
                opaque = false;
                *pixel = alpha == 0 ? Color{0, 0, 0, 0} : *pixel * Color{alpha, alpha, alpha};
            }
            if (alpha > 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
        }
    }
    if (left >= right)
        return;

    // A pixel's margin keeps the soft edge that scaling gives.
    const auto fraction = [](int place, int length) {
        return static_cast<float>(std::clamp(place, 0, length)) / static_cast<float>(length);
    };
    visiblePart = Rect::between({fraction(left - 1, width), 1 - fraction(bottom + 1, height)},
                                {fraction(right + 1, width), 1 - fraction(top - 1, height)});
}

Texture::Texture(PixelSize size, float density, std::string file)
    : pixelSize_(size), density_(density), file_(std::move(file))
{
}

Texture::~Texture()
{
    unload();
}

Texture* Texture::create(Image image, float density)
{
    Texture* texture = make<Texture>(image.getSize(), density);
    texture->setPixels(Pixels(std::move(image)));
    return texture;
}

void Texture::setPixels(Pixels pixels)
{
    pixelSize_ = pixels.premultiplied.getSize();
    visiblePart_ = pixels.visiblePart;
    opaque_ = pixels.opaque;
    waiting_ = std::move(pixels.premultiplied);
    uploaded_ = false;
    setBytes(bytesFor(pixelSize_));
}

Size Texture::getSize() const
{
    return Size{static_cast<float>(pixelSize_.width), static_cast<float>(pixelSize_.height)} / density_;
}

void Texture::setSmooth(bool smooth)
{
    if (std::exchange(smooth_, smooth) != smooth && handle_)
        applySampling();
}

std::size_t Texture::getResidentBytes()
{
    return residentBytes;
}

void Texture::upload()
{
    if (!waiting_ && !file_.empty()) {
        // A blank stands in for a file that has gone bad, so that its error is logged once and not in every frame.
        auto image = Image::load(file_);
        setPixels(Pixels(image ? std::move(*image) : Image(pixelSize_.width, pixelSize_.height)));
    }
    if (!handle_)
        glGenTextures(1, &handle_);
    applySampling();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixelSize_.width, pixelSize_.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 waiting_ ? waiting_->pixels().data() : nullptr);
    waiting_.reset();
    uploaded_ = true;
    setBytes(bytesFor(pixelSize_));
}

void Texture::applySampling() const
{
    glBindTexture(GL_TEXTURE_2D, handle_);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, smooth_ ? GL_LINEAR : GL_NEAREST);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
}

void Texture::unload()
{
    if (handle_)
        glDeleteTextures(1, &handle_);
    handle_ = 0;
    uploaded_ = false;
    waiting_.reset();
    setBytes(0);
}

void Texture::setBytes(std::size_t bytes)
{
    residentBytes = residentBytes - bytes_ + bytes;
    bytes_ = bytes;
}

} // namespace engine
