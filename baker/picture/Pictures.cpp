/*
 * Reads <picture> elements and adds the jobs that bake them, as files of their own or as frames on
 * sheets. addPictureJobs first compares frame names across all sheets, then gathers the stated
 * densities, and only then makes render jobs, whose pixels depend on the density. Frames collect
 * in one map per sheet file, from which addSheetJob makes a job for each sheet that has any.
 */
#include "picture/Pictures.h"

#include "core/Digest.h"
#include "core/Text.h"
#include "picture/Atlas.h"

namespace baker {
namespace {

constexpr std::string_view kRevision = "pictures 5";

struct Sheet {
    // Kept optional so that stateDensity can tell a stated density from the default.
    std::optional<double> statedDensity;
    std::map<std::string, Job> frames;

    double density() const { return statedDensity.value_or(kDefaultDensity); }
};

using Sheets = std::map<std::string, Sheet>;

void addFileJob(const Drawing& drawing, const std::string& file, Bakery& bakery)
{
    bakery.add(
        {drawing.source, digest({kRevision, drawing.identity(), file}),
         [=](const fs::path& folder) { render(drawing, kDefaultDensity).image.saveForGame(outputPath(folder, file)); },
         renderCost(drawing, kDefaultDensity)});
}

void stateDensity(const Element& element, Sheets& sheets)
{
    if (!element.find("density"))
        return;
    const double density = readDensity(element);
    for (const std::string& file : element.list("file")) {
        // The first statement passes because it is compared with itself, and so does a repeat of
        // the same number; a sheet stated as 2 and later as 3 fails.
        if (sheets[file].statedDensity.value_or(density) != density)
            element.fail("the sheet " + quote(file) + " has another density elsewhere");
        sheets[file].statedDensity = density;
    }
}

void addSheetJob(const std::string& file, const Sheet& sheet, Bakery& bakery)
{
    std::string contents;
    std::vector<Job> renderJobs;
    // The map yields frames by name, so the digest does not change when pictures are reordered in
    // their source.
    for (const auto& [name, job] : sheet.frames) {
        contents += name + '\n' + job.key;
        renderJobs.push_back(job);
        bakery.prepare(job);
    }
    // Needs at least one frame, which addPictureJobs checks before the call.
    bakery.add({renderJobs.front().source, digest({kRevision, file, contents}),
                [=, &bakery](const fs::path& folder) {
                    const Atlas atlas(renderJobs, bakery);
                    // Called only to fail when the frames need a second page; after it, page 0
                    // holds them all.
                    atlas.singlePage(file);
                    atlas.writeSheet(0, sheet.frames, sheet.density(), outputPath(folder, file));
                },
                packingCost(renderJobs)});
}

/// The game keeps the first picture it meets under a frame name, so a name must mean one picture in all sheets.
void checkFrameNames(const std::vector<Picture>& pictures, Bakery& bakery)
{
    std::map<std::string, const Drawing*> owners;
    for (const Picture& picture : pictures) {
        for (const std::string& name : picture.frames) {
            // emplace leaves an earlier owner in place, so later pictures are compared with the
            // first. The address is compared before the identities, which spares the digests when
            // a picture meets itself.
            const Drawing* owner = owners.emplace(name, &picture.drawing).first->second;
            if (owner != &picture.drawing && owner->identity() != picture.drawing.identity())
                bakery.refuse(picture.drawing.source,
                              "the frame " + quote(name) + " is a different picture at " + owner->source);
        }
    }
}

} // namespace

Picture readPicture(const Element& element, const Sources& sources)
{
    Picture picture = {.files = element.list("file"), .frames = element.list("frame")};
    // A sheet attribute, even an inherited one, wins over the <sheet> that encloses the picture.
    if (const std::string* sheets = element.inherited("sheet"))
        picture.sheets = split(*sheets, ",");
    else if (const Element* sheet = element.enclosing("sheet"))
        picture.sheets = sheet->list("file");

    if (picture.files.empty() && picture.frames.empty())
        element.fail("<picture> needs \"file\" or \"frame\"");
    if (!picture.frames.empty() && picture.sheets.empty())
        element.fail("the frame " + quote(picture.frames.front()) + " is in no sheet");
    // Messages call the picture by its first frame, or by its first file if it has no frames.
    picture.drawing = readDrawing(element, (picture.frames.empty() ? picture.files : picture.frames).front(), sources);
    return picture;
}

void addPictureJobs(const std::vector<Picture>& pictures, const std::vector<const Element*>& sheetElements,
                    Bakery& bakery)
{
    checkFrameNames(pictures, bakery);
    Sheets sheets;
    for (const Element* element : sheetElements)
        bakery.attempt(element->place(), [&] { stateDensity(*element, sheets); });

    for (const Picture& picture : pictures) {
        for (const std::string& file : picture.files)
            addFileJob(picture.drawing, file, bakery);
        for (const std::string& file : picture.sheets) {
            // Looking up a sheet creates it, even for a picture without frames; hence the check
            // for empty sheets below.
            const Job job = renderJob(picture.drawing, sheets[file].density());
            for (const std::string& name : picture.frames)
                sheets[file].frames.emplace(name, job);
        }
    }
    for (const auto& [file, sheet] : sheets)
        if (!sheet.frames.empty())
            addSheetJob(file, sheet, bakery);
}

} // namespace baker
