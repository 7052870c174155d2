#pragma once

#include <memory>
#include <string>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
} // namespace tinyxml2

/// Key/value files: one element for each key under the root, with the value as its text. Paths are full paths, and
/// every failure is logged.
namespace namespaceKW::KWXML {

/// Saves the document, indented. The file is replaced whole or not at all.
bool createXMLFile(const std::string& path, const tinyxml2::XMLDocument* document);
/// Saves a file with no keys yet, but never over one that is there and merely cannot be opened.
bool createEmptyXMLFile(const std::string& path);
/// Always gives a document. It is empty when the file cannot be read, and holds an error when it does not parse.
std::unique_ptr<tinyxml2::XMLDocument> loadXMLFile(const std::string& path);
bool removeXMLFile(const std::string& path);
/// Whether the file is a regular one that can be opened for reading.
bool isXMLFileExist(const std::string& path);
/// Appends the XML declaration.
void addDefaultHeader(tinyxml2::XMLDocument* document);

/// Loads the file into `document`, sets `root` and returns the key's first element, or null. A null key loads nothing.
tinyxml2::XMLElement* getXMLNodeForKey(const std::string& path, const char* key, tinyxml2::XMLElement*& root,
                                       std::unique_ptr<tinyxml2::XMLDocument>& document);
/// Writes one value. A damaged file is moved aside for a fresh one, an unreadable one is left alone, and a key that
/// is not an XML name is refused.
void setValueForKey(const std::string& path, const char* key, const char* value);

} // namespace namespaceKW::KWXML
