// Speaks every spoken line of a recipe file in both voices, just as the baker bakes a line, for bench/voices.sh to
// measure: line N's words go to N.txt, and the narrator's and the princess's sound to N-say.raw and N-princess.raw
// (raw interleaved 32-bit floats at the baker's rate and channels).

#include "core/Files.h"
#include "sound/Mixing.h"

#include <atomic>
#include <iostream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace baker::sound;

/// A line of any length, alone in a voice of its own.
constexpr double kLongestLine = 60;

std::vector<std::string> spokenLines(const fs::path& recipes)
{
    std::vector<std::string> lines;
    for (const Recipe& recipe : readRecipes(recipes))
        for (const Layer& layer : recipe.layers)
            if (layer.source == "say" || layer.source == "princess")
                lines.push_back(layer.arguments);
    return lines;
}

Clip bake(const std::string& words, const std::string& voice, const fs::path& folder)
{
    const Recipe recipe{.kind = Kind::voice,
                        .file = "line.mp3",
                        .within = kLongestLine,
                        .layers = {Layer{.starts = {0}, .source = voice, .arguments = words}}};
    return mixDown(recipe, Studio(folder / ("studio-" + voice)));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "coral-bench-voices RECIPES.sounds FOLDER\n";
        return 2;
    }
    const std::vector<std::string> lines = spokenLines(argv[1]);
    const fs::path output = argv[2];
    fs::create_directories(output);

    // Festival takes most of the time, and the baker keeps a few of them speaking at once.
    std::atomic<size_t> next = 0;
    std::atomic<bool> failed = false;
    std::vector<std::jthread> speakers(std::max(2U, std::thread::hardware_concurrency() / 2));
    for (std::jthread& speaker : speakers)
        speaker = std::jthread([&] {
            for (size_t line = next++; line < lines.size() && !failed; line = next++) {
                const fs::path stem = output / std::to_string(line + 1);
                try {
                    baker::writeFile(stem.string() + ".txt", lines[line] + '\n');
                    for (const std::string voice : {"say", "princess"})
                        bake(lines[line], voice, stem).save(stem.string() + '-' + voice + ".raw");
                    fs::remove_all(stem);
                } catch (const std::exception& error) {
                    std::cerr << lines[line] << ": " << error.what() << '\n';
                    failed = true;
                }
            }
        });
    speakers.clear();
    return failed ? 1 : 0;
}
