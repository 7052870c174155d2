/*
 * Runs the whole bake: reads the sources into a catalog, adds the jobs for pictures, armatures,
 * fonts, data files and sounds, and runs them. The check of the data files has to come after the
 * run, because it looks for the pictures they name among the bakery's outputs.
 */
#include "bake/Bake.h"

#include "armature/ArmatureFile.h"
#include "bake/Catalog.h"
#include "bake/DataFiles.h"
#include "core/Text.h"
#include "picture/Image.h"
#include "sound/Sounds.h"

namespace baker {
namespace {

/// Whether the bake made the picture, whole or in bands.
bool isMade(const fs::path& picture, const Bakery& bakery)
{
    // A picture in bands is not listed under its own name, so the file of band 1 stands for it.
    return bakery.outputs().contains(picture.string()) || bakery.outputs().contains(bandFile(picture, 1).string());
}

void checkDataFiles(const std::vector<DataFile>& files, const Catalog& catalog, Bakery& bakery)
{
    std::set<std::string> frames;
    for (const Picture& picture : catalog.pictures)
        frames.insert(picture.frames.begin(), picture.frames.end());

    // After another error, pictures are missing for a reason that has been reported already.
    const bool allIsBaked = bakery.errors().empty();
    // allIsBaked is settled before this loop, so an unknown picture reported here does not silence
    // the ones after it.
    for (const DataFile& file : files) {
        bakery.attempt(file.source, [&] {
            for (const std::string& name : picturesNamedIn(file.source)) {
                // A name may be meant as it stands or from the data file's folder: "../b.png" in a
                // file under ui becomes "b.png".
                const fs::path beside = (file.name.parent_path() / name).lexically_normal();
                if (allIsBaked && !frames.contains(name) && !isMade(name, bakery) && !isMade(beside, bakery))
                    bakery.refuse(file.source, "unknown picture " + quote(name));
            }
        });
    }
}

} // namespace

void bake(const fs::path& assets, const fs::path& resources, Bakery& bakery)
{
    const Sources sources(assets);
    bakery.attempt(assets, [&] { sources.checkLibrary(); });
    const Catalog catalog = readCatalog(sources, bakery);
    addPictureJobs(catalog.pictures, catalog.sheets, bakery);
    addArmatureJobs(catalog.armatures, bakery);
    for (const Font& font : catalog.fonts)
        addFontJob(font, bakery);

    const std::vector<DataFile> dataFiles = findDataFiles(assets);
    // The typefaces are copied in the same way but are not searched for picture names afterwards.
    for (const std::vector<DataFile>& files : {dataFiles, typefaces()})
        for (const DataFile& file : files)
            bakery.attempt(file.source, [&] { addCopyJob(file, bakery); });

    addSounds(assets / "sounds", bakery);
    bakery.run(resources);
    checkDataFiles(dataFiles, catalog, bakery);
}

} // namespace baker
