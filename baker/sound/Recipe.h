#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace baker::sound {

enum class Kind { music, effect, voice };

/// One line of a recipe: a source of sound, and when and how loudly it is heard.
struct Layer {
    /// When it starts, in seconds; once for each time it is heard.
    std::vector<double> starts;
    /// Its peak, in decibels against the other layers' peaks.
    double gain = 0;
    /// "strike", "swell", "hold", "play", "tune" or "say".
    std::string source;
    /// What follows the source's name; for a tune, the content of its file.
    std::string arguments;
    /// The sox effects that it passes through.
    std::string effects;
};

/// How to make one MP3 file.
struct Recipe {
    Kind kind = Kind::effect;
    /// Its path in the resources.
    std::string file;
    /// The seconds it must end within, or 0 for a loop.
    double within = 0;
    /// The seconds after which it starts again, or 0 if it plays once.
    double loop = 0;
    /// Decibels above the usual loudness of its kind.
    double level = 0;
    std::vector<Layer> layers;
    /// The sox effects that the mix of the layers passes through.
    std::string effects;

    /// Where it is written, as "file:line".
    std::string source;
    /// Its lines and its tunes: all that decides how it sounds.
    std::string text;
};

/// The recipes of a ".sounds" file. Throws an `Error` that names the first line it cannot read.
std::vector<Recipe> readRecipes(const std::filesystem::path& path);

} // namespace baker::sound
