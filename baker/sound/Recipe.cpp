/*
 * Turns the text of a recipe file into recipes in one pass from top to bottom. A heading line
 * opens a recipe, and the layer and "all" lines after it add to the last one opened, so the order
 * of lines matters. The helpers throw errors that know nothing of their place, and the outer loop
 * adds the file and line.
 */
#include "sound/Recipe.h"

#include "core/Error.h"
#include "core/Files.h"

#include <algorithm>
#include <iomanip>
#include <map>
#include <sstream>

namespace baker::sound {
namespace {

// The spaces belong to the mark, so "a->b" stays whole among the arguments.
constexpr std::string_view kEffectsMark = " -> ";

const std::map<std::string, Kind> kKinds = {{"music", Kind::music}, {"effect", Kind::effect}, {"voice", Kind::voice}};
const std::map<std::string, double Recipe::*> kSettings = {
    {"within", &Recipe::within}, {"loop", &Recipe::loop}, {"level", &Recipe::level}};

std::string restOf(std::istream& line)
{
    std::string rest;
    std::getline(line >> std::ws, rest);
    return rest;
}

Recipe readHeading(Kind kind, std::istream& line)
{
    Recipe recipe{.kind = kind};
    line >> std::quoted(recipe.file);
    for (std::string name; line >> name;)
        if (!kSettings.contains(name) || !(line >> recipe.*kSettings.at(name)))
            throw std::runtime_error("expected within, loop or level and a number at \"" + name + "\"");
    // Equal means that both are positive or neither is, so "within 3 loop 4" fails just as a
    // heading without settings does.
    if ((recipe.within > 0) == (recipe.loop > 0))
        throw std::runtime_error("a sound needs either \"within\" or \"loop\"");
    return recipe;
}

std::vector<double> readStarts(std::string list)
{
    std::ranges::replace(list, ',', ' ');
    std::istringstream numbers(list);
    std::vector<double> starts;
    // "0,1.5" becomes "0 1.5" and gives {0, 1.5}. A trailing comma leaves a space, so the end is
    // not reached yet and the next read fails.
    while (!numbers.eof())
        if (double& start = starts.emplace_back(); !(numbers >> start) || start < 0)
            throw std::runtime_error("expected start times, not \"" + list + "\"");
    return starts;
}

Layer readLayer(const std::string& starts, std::istream& line)
{
    Layer layer{.starts = readStarts(starts)};
    if (!(line >> layer.gain >> layer.source))
        throw std::runtime_error("expected a gain and a source after the start times");
    layer.arguments = restOf(line);
    if (const size_t mark = layer.arguments.find(kEffectsMark); mark != std::string::npos) {
        layer.effects = layer.arguments.substr(mark + kEffectsMark.size());
        layer.arguments.erase(mark);
    }
    return layer;
}

void readLine(const std::string& text, const fs::path& folder, const std::string& source, std::vector<Recipe>& recipes)
{
    std::istringstream line(text);
    std::string first;
    // Blank lines and comments leave before the text grows, so editing them does not change the
    // key that a job digests from it.
    if (!(line >> first) || first.starts_with('#'))
        return;

    if (kKinds.contains(first)) {
        recipes.push_back(readHeading(kKinds.at(first), line));
        recipes.back().source = source;
    } else if (recipes.empty()) {
        throw std::runtime_error("expected music, effect or voice");
    } else if (first == "all") {
        recipes.back().effects += ' ' + restOf(line);
    } else if (Layer& layer = recipes.back().layers.emplace_back(readLayer(first, line)); layer.source == "tune") {
        // The file's content replaces its path and joins the text, so an edited tune changes the
        // job's key even when this line stays the same.
        layer.arguments = readFile(folder / layer.arguments);
        recipes.back().text += layer.arguments;
    }
    recipes.back().text += text + '\n';
}

} // namespace

std::vector<Recipe> readRecipes(const fs::path& path)
{
    std::vector<Recipe> recipes;
    std::istringstream lines(readFile(path));
    int number = 0;
    for (std::string text; std::getline(lines, text);) {
        const std::string source = path.string() + ':' + std::to_string(++number);
        try {
            readLine(text, path.parent_path(), source, recipes);
        } catch (const std::runtime_error& fault) {
            throw Error(source, fault.what());
        }
    }
    return recipes;
}

} // namespace baker::sound
