#include "engine/render/Texture.h"

#include "engine/core/BackgroundLoader.h"
#include "engine/core/LargeBlocks.h"
#include "engine/core/Log.h"
#include "engine/core/Pieces.h"
#include "engine/render/DriverMemory.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <sys/mman.h>
#include <unistd.h>

namespace engine {
namespace {

std::size_t residentBytes = 0;
std::size_t undrawnBytes = 0;
std::size_t uploadedInFrame = 0;
int decodingWaits = 0;
double decodingWaitSeconds = 0;
std::deque<Weak<Texture>> toUploadAhead;

/// A large picture is made ready in pieces of this size, on several threads.
constexpr std::size_t kPiecePixels = 1 << 17;

/// Freeing this much gives pages back to the system, which can hold the main thread up for a millisecond.
constexpr std::size_t kBytesFreedAside = kBytesOfOwnMapping;

std::size_t bytesFor(PixelSize size)
{
    return static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * sizeof(Color);
}

/// Frees an image that has been uploaded. One of a megabyte or more has a mapping of its own, which freeing unmaps:
/// that holds the process's memory map while its pages go, and a main thread that meanwhile maps memory waits for it,
/// so its pages are first given back a piece at a time. A smaller one lies in the allocator's heap.
void release(Image& image)
{
    if (image.pixels().size_bytes() < kBytesOfOwnMapping) {
        image = Image();
        return;
    }
    constexpr std::size_t kPiece = 1 << 20;
    const std::span<Color> pixels = image.pixels();
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(pixels.data());
    // Only whole pages of the pixels, and none that the allocator's own records share.
    std::uintptr_t first = (start + page - 1) / page * page;
    const std::uintptr_t end = (start + pixels.size_bytes()) / page * page;
    for (; first < end; first += kPiece)
        madvise(reinterpret_cast<void*>(first), std::min<std::uintptr_t>(kPiece, end - first), MADV_DONTNEED);
    image = Image();
}

void letGo(std::optional<Image>& pixels)
{
    if (pixels && bytesFor(pixels->getSize()) >= kBytesFreedAside) {
        auto aside = std::make_shared<Image>(std::move(*pixels));
        BackgroundLoader::get().submit([aside] { release(*aside); }, [] {});
    }
    pixels.reset();
}

} // namespace

Texture::Pixels::Pixels(Image premultipliedAlready, Coverage coverageKnown)
    : premultiplied(std::move(premultipliedAlready)), coverage(std::move(coverageKnown))
{
}

Texture::Pixels Texture::Pixels::ofPremultiplied(Image premultiplied)
{
    Coverage coverage(premultiplied);
    return Pixels(std::move(premultiplied), std::move(coverage));
}

Texture::Pixels Texture::Pixels::ofPremultiplied(Image premultiplied, Coverage coverage)
{
    return Pixels(std::move(premultiplied), std::move(coverage));
}

// Premultiplying leaves the alpha as it is, so the coverage is mapped first.
Texture::Pixels::Pixels(Image straight) : premultiplied(std::move(straight)), coverage(premultiplied)
{
    if (coverage.ofWhole() == Coverage::Kind::Opaque)
        return;
    const std::span<Color> pixels = premultiplied.pixels();
    const auto premultiply = [&](std::size_t first, std::size_t end) {
        for (Color& pixel : pixels.subspan(first, end - first)) {
            if (const std::uint8_t alpha = pixel.a; alpha < kOpaque)
                pixel = alpha == 0 ? Color{0, 0, 0, 0} : pixel * Color{alpha, alpha, alpha};
        }
    };
    const int pieces = static_cast<int>((pixels.size() + kPiecePixels - 1) / kPiecePixels);
    runInPieces(pieces, [&](int piece) {
        const auto first = static_cast<std::size_t>(piece) * kPiecePixels;
        premultiply(first, std::min(first + kPiecePixels, pixels.size()));
    });
}

/// Done once, by whichever thread comes to it first; the other waits.
struct Texture::Decoding {
    void run()
    {
        std::call_once(once, [this] {
            // A blank stands in for a file that has gone bad, so that its error is logged once and not in every frame.
            auto image = Image::load(file);
            if (image && image->getSize() != size) {
                logError("%s: holds %d x %d pixels, and its header claims %d x %d", file.c_str(), image->getWidth(),
                         image->getHeight(), size.width, size.height);
                image.reset();
            }
            pixels.emplace(image ? std::move(*image) : Image(size.width, size.height));
        });
    }

    std::string file;
    PixelSize size;
    std::once_flag once;
    std::optional<Pixels> pixels;
    bool taken = false; // By the texture, on the main thread.
};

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
    return create(Pixels(std::move(image)), density);
}

Texture* Texture::create(Pixels pixels, float density)
{
    Texture* texture = make<Texture>(pixels.premultiplied.getSize(), density);
    texture->setPixels(std::move(pixels));
    return texture;
}

void Texture::setPixels(Pixels pixels)
{
    pixelSize_ = pixels.premultiplied.getSize();
    coverage_ = std::move(pixels.coverage);
    waiting_ = std::move(pixels.premultiplied);
    uploaded_ = false;
    rowsUploaded_ = 0;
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

std::size_t Texture::getUndrawnBytes()
{
    return undrawnBytes;
}

int Texture::getDecodingWaits()
{
    return decodingWaits;
}

double Texture::getDecodingWaitSeconds()
{
    return decodingWaitSeconds;
}

void Texture::decodeInBackground()
{
    if (bytes_ > 0 || decoding_)
        return;
    const auto decoding = decoding_ = std::make_shared<Decoding>(file_, pixelSize_);
    BackgroundLoader::get().submit(
        [decoding] {
            decoding->run();
            driverMemory::prepare(bytesFor(decoding->size));
        },
        [this, decoding, watched = Weak<Object>(this)] {
            if (watched.get() && decoding_ == decoding) {
                finishDecoding();
                toUploadAhead.emplace_back(this);
            } else if (!decoding->taken) {
                undrawnBytes += bytesFor(decoding->pixels->premultiplied.getSize());
                driverMemory::forget(bytesFor(decoding->size));
            }
        });
}

void Texture::finishDecoding()
{
    const auto decoding = decoding_ ? std::exchange(decoding_, {}) : std::make_shared<Decoding>(file_, pixelSize_);
    decoding->run();
    decoding->taken = true;
    setPixels(std::move(*decoding->pixels));
    undrawnBytes_ = bytes_;
}

void Texture::waitForDecoding()
{
    const auto start = std::chrono::steady_clock::now();
    ++decodingWaits;
    finishDecoding();
    decodingWaitSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Texture::upload()
{
    if (!waiting_ && !file_.empty())
        waitForDecoding();
    if (waiting_)
        return uploadRows(pixelSize_.height);
    // A texture of the game's own making that nothing has been drawn into is clear. The system gives zeroed memory
    // without writing it.
    const std::unique_ptr<void, decltype(&std::free)> clear(std::calloc(bytesFor(pixelSize_), 1), std::free);
    uploadPixels(static_cast<const Color*>(clear.get()));
}

void Texture::makeStorage(const Color* pixels)
{
    if (!handle_)
        glGenTextures(1, &handle_);
    applySampling();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixelSize_.width, pixelSize_.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    driverMemory::forget(bytesFor(pixelSize_));
}

void Texture::uploadPixels(const Color* pixels)
{
    makeStorage(pixels);
    letGo(waiting_);
    uploaded_ = true;
    setBytes(bytesFor(pixelSize_));
    uploadedInFrame += bytes_;
}

void Texture::uploadRows(int end)
{
    if (rowsUploaded_ == 0 && end == pixelSize_.height)
        return uploadPixels(waiting_->pixels().data());
    if (rowsUploaded_ == 0)
        makeStorage(nullptr);
    else
        glBindTexture(GL_TEXTURE_2D, handle_);
    const PixelSize rows{pixelSize_.width, end - rowsUploaded_};
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rowsUploaded_, rows.width, rows.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    &waiting_->at(0, rowsUploaded_));
    uploadedInFrame += bytesFor(rows);
    rowsUploaded_ = end;
    if (end < pixelSize_.height)
        return;
    letGo(waiting_);
    uploaded_ = true;
    rowsUploaded_ = 0;
    setBytes(bytesFor(pixelSize_));
}

void Texture::uploadAhead(std::size_t budget)
{
    // A large picture goes over several frames, a band of rows in each.
    while (uploadedInFrame < budget && !toUploadAhead.empty()) {
        Texture* texture = toUploadAhead.front().get();
        if (texture && texture->waiting_ && !texture->uploaded_) {
            const std::size_t rowBytes = bytesFor({texture->pixelSize_.width, 1});
            const auto rows = static_cast<int>(std::max<std::size_t>(1, (budget - uploadedInFrame) / rowBytes));
            texture->uploadRows(std::min(texture->pixelSize_.height, texture->rowsUploaded_ + rows));
            if (!texture->uploaded_)
                break;
        }
        toUploadAhead.pop_front();
    }
    uploadedInFrame = 0;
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
    rowsUploaded_ = 0;
    undrawnBytes += std::exchange(undrawnBytes_, 0);
    waiting_.reset();
    decoding_.reset();
    coverage_ = Coverage();
    setBytes(0);
}

void Texture::setBytes(std::size_t bytes)
{
    residentBytes = residentBytes - bytes_ + bytes;
    bytes_ = bytes;
}

} // namespace engine
