#pragma once

#include <string>
#include <tinyxml2.h>

namespace engine {

/// Parses a resource into `document` and returns its root element, which must be called `rootName`. Otherwise logs one
/// error naming the file and returns null.
const tinyxml2::XMLElement* readXml(const std::string& file, const char* rootName, tinyxml2::XMLDocument& document);

} // namespace engine
