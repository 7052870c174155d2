/*
 * Finds the band files of a picture, measures them and decodes them into one image. Measuring
 * comes first even in `load`, as it yields the width, the total height and the place of each
 * band's rows before any pixel is decoded. `measure` and `load` need at least one band, because
 * the width is taken from the first.
 */
#include "engine/render/PictureBands.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Pieces.h"
#include "engine/render/ImageDecoding.h"

#include <atomic>

namespace engine::bands {
namespace {

constexpr std::string_view kPng = ".png";

std::optional<std::vector<PixelSize>> sizesOf(const std::string& file, const std::vector<std::string>& bands)
{
    std::vector<PixelSize> sizes;
    for (const std::string& band : bands) {
        // `Image::measure` asks `filesOf` about the band in turn, which returns nothing for a file
        // that exists, so this goes no deeper.
        const auto size = Image::measure(band);
        if (!size)
            return std::nullopt;
        if (!sizes.empty() && size->width != sizes.front().width) {
            logError("%s: its bands are not all as wide as the first, %d pixels", file.c_str(), sizes.front().width);
            return std::nullopt;
        }
        sizes.push_back(*size);
    }
    return sizes;
}

/// Each side of the whole is checked as any picture's is. The bands' own sides are, so their sum cannot wrap.
std::optional<PixelSize> wholeSize(const std::string& file, const std::vector<PixelSize>& sizes)
{
    unsigned height = 0;
    for (const PixelSize& size : sizes)
        height += static_cast<unsigned>(size.height);
    return checkedSize(file, static_cast<unsigned>(sizes.front().width), height);
}

} // namespace

std::vector<std::string> filesOf(const std::string& file)
{
    std::vector<std::string> bands;
    if (!file.ends_with(kPng) || files::exists(file))
        return bands;
    const std::string stem = file.substr(0, file.size() - kPng.size()) + "-band";
    // Numbering stops at the first gap: with bands 1, 2 and 4 on disk, only 1 and 2 are returned.
    for (std::string band = stem + "1.png"; files::exists(band);
         band = stem + std::to_string(bands.size() + 1) + ".png")
        bands.push_back(band);
    return bands;
}

std::optional<PixelSize> measure(const std::string& file, const std::vector<std::string>& bands)
{
    const auto sizes = sizesOf(file, bands);
    return sizes ? wholeSize(file, *sizes) : std::nullopt;
}

std::optional<Image> load(const std::string& file, const std::vector<std::string>& bands)
{
    const auto sizes = sizesOf(file, bands);
    const auto size = sizes ? wholeSize(file, *sizes) : std::nullopt;
    if (!size)
        return std::nullopt;
    Image image(size->width, size->height);
    std::vector<std::span<Color>> rows;
    for (std::size_t first = 0; const PixelSize& band : *sizes) {
        // Bands 100 wide and 40 and 30 high take pixels 0 to 3999 and 4000 to 6999. The spans do
        // not overlap, so the decoders can write at once without a lock.
        rows.push_back(image.pixels().subspan(first, static_cast<std::size_t>(band.width) * band.height));
        first += rows.back().size();
    }
    std::atomic<bool> whole = true;
    runInPieces(static_cast<int>(bands.size()), [&](int number) {
        const auto at = static_cast<std::size_t>(number);
        // After one failure, bands not yet started are skipped. The measured size is passed on
        // because a file replaced in the meantime might no longer fit its rows.
        const auto bytes = whole ? files::read(bands[at]) : std::nullopt;
        if (!bytes || !decodePngInto(bands[at], *bytes, (*sizes)[at], rows[at]))
            whole = false;
    });
    return whole ? std::optional(std::move(image)) : std::nullopt;
}

} // namespace engine::bands
