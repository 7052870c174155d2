#pragma once

#include "engine/render/Image.h"

#include <optional>
#include <string>
#include <vector>

/// A baked picture of many pixels lies in bands of rows, each a PNG file of its own that is named after the picture:
/// "sea.png" in "sea-band1.png", "sea-band2.png" and so on, the top first. Its bands are decoded on several threads at
/// once, as one decoder takes each file from its start to its end.
namespace engine::bands {

/// The files of the picture's bands, or none for a picture that lies whole in its file, or nowhere.
std::vector<std::string> filesOf(const std::string& file);
/// The size of the whole picture. A band that is damaged, or that is not as wide as the others, is logged.
std::optional<PixelSize> measure(const std::string& file, const std::vector<std::string>& bands);
/// Decodes the bands into one picture. A failure is logged.
std::optional<Image> load(const std::string& file, const std::vector<std::string>& bands);

} // namespace engine::bands
