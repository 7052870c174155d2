/*
 * Loads an XML resource into a document that the caller supplies and picks out its root by name.
 */
#include "engine/core/Xml.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {

// The element belongs to `document`, so the caller must keep the document for as long as it uses
// the element.
const tinyxml2::XMLElement* readXml(const std::string& file, const char* rootName, tinyxml2::XMLDocument& document)
{
    const auto text = files::read(file);
    if (!text)
        return nullptr;
    if (document.Parse(text->data(), text->size()) != tinyxml2::XML_SUCCESS) {
        logError("%s: %s", file.c_str(), document.ErrorStr());
        return nullptr;
    }
    const tinyxml2::XMLElement* root = document.FirstChildElement(rootName);
    if (!root)
        logError("%s: has no <%s> element", file.c_str(), rootName);
    return root;
}

} // namespace engine
