#pragma once

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

// For the engine's source files only: the JSON library is slow to compile.

namespace engine {

using Json = nlohmann::json;

/// Parses a resource (comments allowed) and returns what `interpret` makes of it. An unreadable file, bad syntax or
/// anything that `interpret` throws logs one error naming the file and gives an empty result.
template <class Interpret>
std::invoke_result_t<Interpret, const Json&> readJson(const std::string& file, Interpret interpret)
{
    const auto text = files::read(file);
    if (!text)
        return {};
    try {
        return interpret(Json::parse(*text, nullptr, true, true));
    } catch (const std::exception& failure) {
        logError("%s: %s", file.c_str(), failure.what());
        return {};
    }
}

} // namespace engine
