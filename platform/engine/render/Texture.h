#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/Coverage.h"

#include <memory>

namespace engine {

/// The pixels a point of the game's loose pictures.
inline constexpr float kPictureDensity = 2;

/// A picture that can be drawn. It reaches the graphics memory when it is first drawn, so logic never needs a GL
/// context. One that comes from a file (see `TextureCache`) can give its pixels up and read them again.
class Texture : public Object {
public:
    /// An image made ready for drawing. Making it is slow, and safe on any thread.
    struct Pixels {
        explicit Pixels(Image straight);
        /// Of pixels whose colours are already multiplied by their alpha, such as those read back from a render.
        static Pixels ofPremultiplied(Image premultiplied);
        /// The same, with a coverage that the caller knows.
        static Pixels ofPremultiplied(Image premultiplied, Coverage coverage);

        Image premultiplied;
        Coverage coverage;

    private:
        Pixels(Image premultiplied, Coverage coverage);
    };

    Texture(PixelSize size, float density, std::string file = {});
    ~Texture() override;

    /// A texture of pixels that the game has made itself.
    static Texture* create(Image image, float density);
    static Texture* create(Pixels pixels, float density);
    /// Replaces the pixels; the size may change.
    void setPixels(Pixels pixels);

    PixelSize getPixelSize() const { return pixelSize_; }
    /// Pixels a point.
    float getDensity() const { return density_; }
    /// In points.
    Size getSize() const;
    /// The file it was read from, if any.
    const std::string& getFile() const { return file_; }

    /// Whether neighbouring pixels are blended when the picture is scaled. They are, unless told otherwise.
    void setSmooth(bool smooth);

    /// The memory that the pixels of all textures take at this moment.
    static std::size_t getResidentBytes();
    /// The pixels that were decoded from files and let go again without being drawn, since the start.
    static std::size_t getUndrawnBytes();
    /// How often a frame had to wait for a picture to be decoded before it could draw it, since the start.
    static int getDecodingWaits();
    /// The time on the clock that those frames waited, since the start.
    static double getDecodingWaitSeconds();

private:
    friend class Renderer;
    friend class RenderTexture;
    friend class SpriteFrame;
    friend class TextureCache;

    struct Decoding;

    /// Uploads, within a budget, the textures that were decoded in the background and that no frame has drawn yet, so
    /// that the frame that first draws them need not. What the frame's own drawing uploaded counts against it.
    static void uploadAhead(std::size_t budget);

    void decodeInBackground();
    void finishDecoding();
    /// Decodes the pixels at once, or waits for the thread that is decoding them, in a frame that has to draw them.
    void waitForDecoding();
    void upload();
    /// Gives the graphics memory room for the texture, holding these pixels of its size, or undefined if null.
    void makeStorage(const Color* pixels);
    /// Gives the graphics memory these pixels, of the texture's size, and counts the texture as uploaded.
    void uploadPixels(const Color* pixels);
    /// Gives it the waiting pixels up to that row, which may be all of them.
    void uploadRows(int end);
    void applySampling() const;
    void unload();
    void setBytes(std::size_t bytes);

    PixelSize pixelSize_;
    float density_;
    std::string file_;
    std::shared_ptr<Decoding> decoding_;
    std::optional<Image> waiting_; // Pixels on their way to the graphics memory.
    Coverage coverage_;
    std::size_t bytes_ = 0;
    std::size_t undrawnBytes_ = 0; // Decoded from the file, and not drawn since.
    unsigned handle_ = 0;
    int frameCount_ = 0;   // References from sprite frames, which do not need the pixels.
    int rowsUploaded_ = 0; // Of the waiting pixels, those in the graphics memory already.
    bool uploaded_ = false;
    bool smooth_ = true;
};

} // namespace engine
