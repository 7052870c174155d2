#include "sound/Sounds.h"

#include "core/Digest.h"
#include "sound/Mixing.h"

#include <map>

namespace baker {
namespace {

/// Change this when the same recipe would sound different.
constexpr std::string_view kRevision = "sound 6";

/// Roughly the seconds that a recipe takes on one core, as measured on the game's sounds.
double costOf(const sound::Recipe& recipe)
{
    const std::map<std::string, double> perSource = {{"tune", 2.5}, {"say", 0.8}, {"princess", 1.2}, {"play", 0.3}};
    constexpr double kOtherSource = 0.05;
    double cost = 0;
    for (const sound::Layer& layer : recipe.layers)
        cost += perSource.contains(layer.source) ? perSource.at(layer.source) : kOtherSource;
    return cost;
}

Job jobFor(const sound::Recipe& recipe)
{
    return {.source = recipe.source + ": \"" + recipe.file + '"',
            .key = digest({kRevision, recipe.text}),
            .make =
                [recipe](const fs::path& folder) {
                    const sound::Studio studio(folder / "studio");
                    studio.encode(mixDown(recipe, studio), outputPath(folder, recipe.file));
                },
            .cost = costOf(recipe)};
}

/// The list of the files that are speech, one a line, for the game to duck the rest under them.
Job listOfSpeech(const fs::path& folder, const std::string& files)
{
    return {.source = folder.string(),
            .key = digest({kRevision, kSpokenFiles, files}),
            .make = [files](const fs::path& output) { writeFile(outputPath(output, kSpokenFiles), files); }};
}

} // namespace

void addSounds(const fs::path& folder, Bakery& bakery)
{
    std::string spoken;
    for (const fs::path& name : listFiles(folder)) {
        if (name.extension() != ".sounds")
            continue;
        bakery.attempt(folder / name, [&] {
            for (const sound::Recipe& recipe : sound::readRecipes(folder / name)) {
                bakery.add(jobFor(recipe));
                if (recipe.kind == sound::Kind::voice)
                    spoken += recipe.file + '\n';
            }
        });
    }
    bakery.add(listOfSpeech(folder, spoken));
}

} // namespace baker
