/*
 * Reads a <font> and adds the job that bakes it into one sheet of glyphs with an XML index.
 * readFont makes a drawing for each child, addFontJob turns these into render jobs and a digest,
 * and writeFont later packs the renderings and writes their metrics. The glyphs and the render
 * jobs run in step, the same index meaning the same character.
 */
#include "picture/Fonts.h"

#include "core/Digest.h"
#include "core/Text.h"
#include "picture/Atlas.h"

#include <cmath>

namespace baker {
namespace {

// Part of each font's digest, so changing it gives every font a new one.
constexpr std::string_view kRevision = "font 5";

void writeFont(const Font& font, const std::vector<Job>& renderJobs, const fs::path& file, Bakery& bakery)
{
    // Metrics are rounded to whole pixels. At density 2 a spacing of 3 points moves a glyph right
    // by 3 pixels and adds 6 to its advance, which puts half the spacing on either side.
    const auto pixels = [&](double points) { return std::round(points * font.density); };
    const Atlas atlas(renderJobs, bakery);
    std::string content;
    for (size_t i = 0; i < renderJobs.size(); ++i) {
        const Atlas::Entry& glyph = atlas.entry(renderJobs[i]);
        content += "  <glyph char=" + quote(escapeXml(font.glyphs[i].label)) +
                   numberAttributes({{"x", glyph.onPage.x},
                                     {"y", glyph.onPage.y},
                                     {"w", glyph.onPage.width},
                                     {"h", glyph.onPage.height},
                                     {"left", glyph.inPicture.x + pixels(font.spacing / 2)},
                                     {"top", glyph.inPicture.y + pixels(glyph.box.y)},
                                     {"advance", glyph.width + pixels(font.spacing)}}) +
                   "/>\n";
    }
    writeIndexed(file, atlas.singlePage(font.file), "font",
                 numberAttributes({{"density", font.density}, {"line-height", pixels(font.lineHeight)}}), content);
}

} // namespace

Font readFont(const Element& element, const Sources& sources)
{
    Font font = {.file = element.require("file"),
                 .density = readDensity(element),
                 .lineHeight = element.numbers("line-height", 1)[0],
                 .spacing = element.number("spacing", 0)};
    for (const Element& glyph : element.children)
        font.glyphs.push_back(readDrawing(glyph, glyph.require("char"), sources));
    return font;
}

void addFontJob(const Font& font, Bakery& bakery)
{
    std::string contents;
    std::vector<Job> renderJobs;
    for (const Drawing& glyph : font.glyphs) {
        // Each rendering is announced to the bakery before the font job that will fetch it.
        bakery.prepare(renderJobs.emplace_back(renderJob(glyph, font.density)));
        // The character goes in beside the key, because a drawing's identity leaves its label out.
        contents += glyph.label + renderJobs.back().key;
    }
    bakery.add(
        {font.glyphs.front().source,
         digest({kRevision, font.file, toText(font.lineHeight), toText(font.spacing), contents}),
         [=, &bakery](const fs::path& folder) { writeFont(font, renderJobs, outputPath(folder, font.file), bakery); },
         packingCost(renderJobs)});
}

} // namespace baker
