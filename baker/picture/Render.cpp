/*
 * Turns a drawing's SVG into pixels with librsvg and works out which box of points they cover. A
 * drawing with a stated box is rendered straight into it; without one, a coarse look at a large
 * box finds the ink and a finer look at the rough box settles the final one. A job wraps the same
 * rendering and saves pixels and box as two files in a cache folder, from which the fetch puts the
 * pair together again.
 */
#include "picture/Render.h"

#include "core/Digest.h"
#include "core/Text.h"

#include <librsvg/rsvg.h>

#include <cmath>

namespace baker {
namespace {

/// Ink is first sought coarsely in this box. The margin is for the faint edges that a coarse look misses.
constexpr Box kSearchBox = {-2000, -2000, 4000, 4000};
constexpr double kSearchDensity = 0.25;
constexpr double kSearchMargin = 16;

constexpr const char* kImageFile = "picture.png";
constexpr const char* kBoxFile = "box";

// Even the thinnest box gets one pixel: 0.1 points at density 2 round to 0 and give 1.
int toPixels(double points, double density)
{
    return std::max(1, static_cast<int>(std::lround(points * density)));
}

Image renderBox(const Drawing& drawing, const Box& box, double density)
{
    Image image(toPixels(box.width, density), toPixels(box.height, density));
    // Pixel sizes are rounded, so the image may differ a little in shape from the box. With `none`
    // the drawing is stretched to fill it, where it would otherwise be fitted inside with a strip
    // left over: 10.3 points at density 2 fill 21 pixels, not 20.6.
    const std::string document = R"(<svg xmlns="http://www.w3.org/2000/svg" preserveAspectRatio="none" )"
                                 R"(stroke-linejoin="round" stroke-linecap="round" viewBox=")" +
                                 box.text() + "\">" + drawing.svg + "</svg>";
    GError* failure = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &failure),
        g_object_unref);
    const RsvgRectangle viewport = {0, 0, static_cast<double>(image.width()), static_cast<double>(image.height())};
    if (handle)
        rsvg_handle_render_document(handle.get(), image.canvas().get(), &viewport, &failure);
    // Set either by a failed parse, which leaves no handle to render, or by a failed rendering.
    if (failure) {
        const std::unique_ptr<GError, decltype(&g_error_free)> owned(failure, g_error_free);
        throw Error(drawing.source, quote(drawing.label) + " cannot be rendered: " + failure->message);
    }
    cairo_surface_flush(image.surface());
    return image;
}

Area requireInk(const Drawing& drawing, const Image& image)
{
    const Area ink = image.ink();
    if (ink.width == 0)
        throw Error(drawing.source, quote(drawing.label) + " renders empty");
    return ink;
}

/// The box in whole points round the ink of an image that covers `covered`.
Box inkBox(const Drawing& drawing, const Image& image, const Box& covered, double density, double margin)
{
    const Area ink = requireInk(drawing, image);
    // Pixels become points by dividing by the density and adding the corner of the covered box. In
    // the coarse look, ink from pixel 510 on starts at -2000 + 510 / 0.25 = 40, or 24 with the
    // margin.
    const double left = std::floor(covered.x + ink.x / density - margin);
    const double top = std::floor(covered.y + ink.y / density - margin);
    const double right = std::ceil(covered.x + (ink.x + ink.width) / density + margin);
    const double bottom = std::ceil(covered.y + (ink.y + ink.height) / density + margin);
    return {left, top, right - left, bottom - top};
}

Rendering renderInk(const Drawing& drawing, double density)
{
    const Image coarse = renderBox(drawing, kSearchBox, kSearchDensity);
    const Box rough = inkBox(drawing, coarse, kSearchBox, kSearchDensity, kSearchMargin);
    const Image image = renderBox(drawing, rough, density);
    const Box box = inkBox(drawing, image, rough, density, drawing.pad);
    // The box lies on whole points, so a whole density puts its edges on whole pixels of the image
    // at hand, and a crop is exact. At density 1.5 an offset of 3 points would be 4.5 pixels, so
    // the box is rendered afresh.
    if (density != std::floor(density))
        return {renderBox(drawing, box, density), box};
    return {image.crop({static_cast<int>((box.x - rough.x) * density), static_cast<int>((box.y - rough.y) * density),
                        toPixels(box.width, density), toPixels(box.height, density)}),
            box};
}

} // namespace

Rendering render(const Drawing& drawing, double density)
{
    if (!drawing.box)
        return renderInk(drawing, density);
    const Image image = renderBox(drawing, *drawing.box, density);
    if (!drawing.mayBeBlank)
        requireInk(drawing, image);
    return {image, *drawing.box};
}

double renderCost(const Drawing& drawing, double density)
{
    // Measured on the game's pictures: the pixels of the stated box, else the length of the drawing.
    constexpr double kPerPixel = 2e-7;
    constexpr double kPerCharacter = 1e-6;
    if (drawing.box)
        return drawing.box->width * drawing.box->height * density * density * kPerPixel;
    return static_cast<double>(drawing.svg.size()) * kPerCharacter;
}

Job renderJob(Drawing drawing, double density)
{
    // The cost must be taken before the drawing is moved away on the next line.
    const double cost = renderCost(drawing, density);
    const auto shared = std::make_shared<const Drawing>(std::move(drawing));
    return {shared->source, digest({shared->identity(), toText(density)}),
            [=](const fs::path& folder) {
                const Rendering rendering = render(*shared, density);
                rendering.image.save(folder / kImageFile);
                writeFile(folder / kBoxFile, rendering.box.text());
            },
            cost};
}

Rendering fetchRendering(const Job& job, Bakery& bakery)
{
    const fs::path folder = bakery.fetch(job);
    // The four numbers come back in the order x, y, width, height; `at` throws if the file holds
    // fewer.
    const std::vector<double> box = toNumbers(readFile(folder / kBoxFile));
    return {Image::load(folder / kImageFile), {box.at(0), box.at(1), box.at(2), box.at(3)}};
}

} // namespace baker
