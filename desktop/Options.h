#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

/// What the command line asks for.
struct Options {
    /// In pixels.
    std::optional<engine::Size> size;
    std::string dataFolder;
    std::optional<std::uint32_t> seed;
    std::string startScreen;
    bool headless = false;
    std::optional<std::int64_t> frames;
    std::string screenshot;
};

/// The options, or the exit code when there is nothing to run: the help was printed, or an error was logged.
std::variant<Options, int> parseOptions(int argc, char** argv);
