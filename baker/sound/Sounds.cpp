#include "sound/Sounds.h"

#include "core/Digest.h"
#include "sound/Mixing.h"

namespace baker {
namespace {

/// Change this when the same recipe would sound different.
constexpr std::string_view kRevision = "sound 4";

Job jobFor(const sound::Recipe& recipe)
{
    return {.source = recipe.source + ": \"" + recipe.file + '"',
            .key = digest({kRevision, recipe.text}),
            .make = [recipe](const fs::path& folder) {
                const sound::Studio studio(folder / "studio");
                studio.encode(mixDown(recipe, studio), outputPath(folder, recipe.file));
            }};
}

} // namespace

void addSounds(const fs::path& folder, Bakery& bakery)
{
    for (const fs::path& name : listFiles(folder)) {
        if (name.extension() != ".sounds")
            continue;
        bakery.attempt(folder / name, [&] {
            for (const sound::Recipe& recipe : sound::readRecipes(folder / name))
                bakery.add(jobFor(recipe));
        });
    }
}

} // namespace baker
