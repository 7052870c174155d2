/*
 * Opens a font once per file, wraps text into lines and draws them into an image. All of this goes
 * through a single face, whose size and outline are changed as needed, so a caller must choose
 * both before it measures or stamps. Measuring works at a fixed density and gives points, while
 * drawing works in pixels of the density asked for. Letters are rendered white, and only their
 * coverage is used to pick a ready-mixed ink.
 */
#include "engine/text/Font.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/render/Texture.h"

#include <SDL_ttf.h>
#include <array>
#include <sstream>
#include <unordered_map>

namespace engine {
namespace {

/// Text is measured at one density on every display, so that it wraps alike everywhere.
constexpr float kMeasuringDensity = kPictureDensity;

struct Fonts {
    // Owns the fonts, so the pointers handed out stay good until this service is destroyed.
    std::unordered_map<std::string, std::unique_ptr<Font>> byFile;
};

int rounded(float value)
{
    return static_cast<int>(std::lround(value));
}

/// Lays `ink` over `pixel`, both premultiplied.
void cover(Color& pixel, Color ink)
{
    // Over nothing, or opaque, it is what it is: most of a line lands where no other has.
    if (pixel.a == 0 || ink.a == kOpaque) {
        pixel = ink;
        return;
    }
    const int left = kOpaque - ink.a;
    const auto over = [left](std::uint8_t inked, std::uint8_t under) {
        // Half of the divisor is added to round to nearest. Ink of alpha 128 over an opaque pixel
        // gives 128 + (255 * 127 + 127) / 255 = 255, so opaque stays opaque. As premultiplied
        // channels do not exceed their alpha, the sum fits a byte.
        return static_cast<std::uint8_t>(inked + (under * left + kOpaque / 2) / kOpaque);
    };
    pixel = {over(ink.r, pixel.r), over(ink.g, pixel.g), over(ink.b, pixel.b), over(ink.a, pixel.a)};
}

/// The premultiplied ink of a colour for each coverage of a letter's pixel.
std::array<Color, kOpaque + 1> inksOf(Color color)
{
    // Worked out once for each stamped line, so that a pixel costs a lookup instead of two colour
    // products.
    std::array<Color, kOpaque + 1> inks;
    for (int coverage = 0; coverage <= kOpaque; ++coverage) {
        const Color ink = color * Color{.a = static_cast<std::uint8_t>(coverage)};
        // Red, green and blue are scaled by the final alpha, which already includes the coverage;
        // the alpha itself is left as it is.
        inks[static_cast<std::size_t>(coverage)] = ink * Color{ink.a, ink.a, ink.a, kOpaque};
    }
    return inks;
}

} // namespace

/// The font at one size and outline at a time, in pixels.
struct Font::Face {
    explicit Face(const std::string& bytes)
    {
        // The library counts its starts, so each face pairs this with one quit, and closing one
        // font leaves the others working.
        TTF_Init();
        // The bytes are read in place and not copied, so they must outlive the face. The font
        // opens at size 1 until a size is chosen.
        font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE, size);
        if (font)
            TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }

    ~Face()
    {
        TTF_CloseFont(font);
        TTF_Quit();
    }

    /// Either change empties the cache of glyphs.
    void choose(float newSize, int outline)
    {
        // The exchange stores the new size as it compares it. Sizes are whole pixels and at least
        // 1, so 24.6 becomes 25.
        if (const int wanted = std::max(1, rounded(newSize)); std::exchange(size, wanted) != wanted)
            TTF_SetFontSize(font, wanted);
        if (outline != TTF_GetFontOutline(font))
            TTF_SetFontOutline(font, outline);
    }

    float widthOf(const std::string& line) const
    {
        int width = 0;
        TTF_SizeUTF8(font, line.c_str(), &width, nullptr);
        return static_cast<float>(width);
    }

    /// How far below the top of a drawn line the middle of its capitals lies.
    float middleOfCapitals() const
    {
        int capitalHeight = 0;
        TTF_GlyphMetrics32(font, 'H', nullptr, nullptr, nullptr, &capitalHeight, nullptr);
        // With an ascent of 30 and capitals 20 high, the middle lies 20 below the top.
        return static_cast<float>(TTF_FontAscent(font)) - static_cast<float>(capitalHeight) / 2;
    }

    void stamp(const std::string& line, Color color, int left, int top, Image& image) const
    {
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255}), SDL_FreeSurface);
        if (!surface) // An empty line gives none.
            return;
        const std::array<Color, kOpaque + 1> inks = inksOf(color);
        const int shift = surface->format->Ashift;
        // Both loops are clipped to the image: with a top of -3 they start at row 3 of the
        // surface, which lands on row 0.
        for (int y = std::max(0, -top); y < std::min(surface->h, image.getHeight() - top); ++y) {
            const Uint32* row = static_cast<const Uint32*>(surface->pixels) + y * surface->pitch / 4;
            for (int x = std::max(0, -left); x < std::min(surface->w, image.getWidth() - left); ++x) {
                const Color ink = inks[(row[x] >> shift) & 0xff];
                if (ink.a > 0)
                    cover(image.at(left + x, top + y), ink);
            }
        }
    }

    TTF_Font* font = nullptr;
    int size = 1;
};

// The bytes are declared before the face, so they are ready when it opens and are freed after it
// closes.
Font::Font(std::string bytes) : bytes_(std::move(bytes)), face_(std::make_unique<Face>(bytes_)) {}

// Defined here because destroying the face needs its full type, which the header only declares.
Font::~Font() = default;

Font* Font::get(const std::string& file)
{
    std::unique_ptr<Font>& known = service<Fonts>().byFile[file];
    if (known)
        return known.get();
    auto bytes = files::read(file);
    if (!bytes)
        return nullptr;

    // Only a font that opened is kept. Otherwise the entry stays null and the next call reads the
    // file again.
    auto font = std::make_unique<Font>(std::move(*bytes));
    if (font->face_->font)
        known = std::move(font);
    else
        logError("%s: is not a font: %s", file.c_str(), SDL_GetError());
    return known.get();
}

float Font::measure(const std::string& line, float size)
{
    // The outline is set to 0 because drawing may have left one on the shared face, which would
    // widen the result.
    face_->choose(size * kMeasuringDensity, 0);
    return face_->widthOf(line) / kMeasuringDensity;
}

std::vector<std::string> Font::wrap(const std::string& text, float size, float width)
{
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        std::istringstream words(paragraph);
        // Every paragraph starts a line, even an empty one, so blank lines are kept. An empty text
        // gives no lines at all.
        std::getline(words, lines.emplace_back(), ' ');
        for (std::string word; std::getline(words, word, ' ');) {
            std::string longer = lines.back() + ' ' + word;
            if (width <= 0 || measure(longer, size) <= width)
                lines.back() = std::move(longer);
            else if (!word.empty())
                lines.push_back(word);
        }
    }
    return lines;
}

Image Font::draw(const std::vector<std::string>& lines, const TextStyle& style, float width, float margin,
                 float density)
{
    const float size = style.size * density;
    const float lineHeight = size * kLineSpacing;
    const float border = margin * density;
    Image image(rounded(width * density + 2 * border),
                rounded(lineHeight * static_cast<float>(lines.size()) + 2 * border));

    // Must come before the corners are worked out, since they are measured with the face as it
    // stands.
    face_->choose(size, 0);
    std::vector<Vec2> corners;
    // Puts the middle of the capitals on the middle of the line: with a border of 5, a line height
    // of 50 and a middle of 20, the top is at 10 and the capitals centre on 30.
    Vec2 corner{0, border + lineHeight / 2 - face_->middleOfCapitals()};
    for (const std::string& line : lines) {
        // The alignment shares out the free width: a line of 60 in 100 at a fraction of 0.5 starts
        // 20 in from the border.
        corner.x = border + (width * density - face_->widthOf(line)) * fractionOf(style.align);
        corners.push_back(corner);
        corner.y += lineHeight;
    }

    const auto stampLines = [&](Color color, int outline) {
        face_->choose(size, outline);
        for (std::size_t i = 0; i < lines.size(); ++i)
            face_->stamp(lines[i], color, rounded(corners[i].x) - outline, rounded(corners[i].y) - outline, image);
    };
    // All outlines go down before any letter, so that the outline of one line does not cover the
    // letters of another.
    if (const int outline = rounded(style.outline * density); outline > 0)
        stampLines(style.outlineColor, outline);
    stampLines(style.color, 0);
    return image;
}

} // namespace engine
