/*
 * Reads and writes small key/value files, parsing the whole file for each access. `setValueForKey`
 * looks the key up through `getXMLNodeForKey`, changes the document in memory and saves it with
 * `createXMLFile`. The document owns its elements, so a caller must keep it for as long as it uses
 * the root or the element.
 */
#include "libs/vrk_extends/KWXML.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <tinyxml2.h>
#include <unistd.h>

using namespace engine;
using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

namespace namespaceKW::KWXML {
namespace {

constexpr auto kRootName = "KWUserDefaultRoot";

bool isXmlName(std::string_view name)
{
    constexpr std::string_view kCharacters = "0123456789-._ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // The characters before the underscore may not begin a name, so this cuts them off. "a1"
    // passes, while "1a" has its first allowed starter at index 1 and is refused, as is an empty
    // name.
    constexpr std::string_view kFirstCharacters = kCharacters.substr(kCharacters.find('_'));
    return name.find_first_of(kFirstCharacters) == 0 && name.find_first_not_of(kCharacters) == name.npos;
}

/// Empties the document down to the declaration and the root, which it returns.
XMLElement* startAfresh(XMLDocument& document)
{
    // This frees the old nodes and clears a parse error; earlier pointers into the document are
    // dead afterwards.
    document.Clear();
    addDefaultHeader(&document);
    document.InsertEndChild(document.NewElement(kRootName));
    return document.RootElement();
}

/// Tells a file that was read and makes no sense from one that could not be read at all, and may be sound.
bool wasRead(const XMLDocument& document)
{
    // An empty file gives a parse error, and one with just a declaration has a child, so both
    // count as read. After a failed read the new document has neither.
    return document.Error() || !document.NoChildren();
}

} // namespace

bool createXMLFile(const std::string& path, const XMLDocument* document)
{
    if (!document) {
        logError("XMLDocument point is NULL!");
        return false;
    }
    tinyxml2::XMLPrinter printer;
    document->Print(&printer);
    return files::writeAtomically(path, printer.CStr());
}

bool createEmptyXMLFile(const std::string& path)
{
    if (files::exists(path)) {
        logError("can not read xml file");
        return false;
    }
    XMLDocument document;
    startAfresh(document);
    return createXMLFile(path, &document);
}

std::unique_ptr<XMLDocument> loadXMLFile(const std::string& path)
{
    auto document = std::make_unique<XMLDocument>();
    // The result of `Parse` is not needed here, as the document keeps its error for `wasRead`.
    if (const auto bytes = files::read(path))
        document->Parse(bytes->data(), bytes->size());
    else
        logError("can not read xml file");
    return document;
}

bool removeXMLFile(const std::string& path)
{
    if (::unlink(path.c_str()) == 0)
        return true;
    logError("Error deleting file");
    return false;
}

bool isXMLFileExist(const std::string& path)
{
    return files::canRead(path);
}

void addDefaultHeader(XMLDocument* document)
{
    // It goes in at the end, so call this before the root is inserted.
    if (document)
        document->InsertEndChild(document->NewDeclaration(R"(xml version="1.0" encoding="UTF-8")"));
}

XMLElement* getXMLNodeForKey(const std::string& path, const char* key, XMLElement*& root,
                             std::unique_ptr<XMLDocument>& document)
{
    if (!key)
        return nullptr;
    document = loadXMLFile(path);
    // Set apart from the result, so that `setValueForKey` can tell a file without a root from one
    // that merely lacks the key.
    root = document->RootElement();
    if (!root) {
        logError("read root node error");
        return nullptr;
    }
    return root->FirstChildElement(key);
}

void setValueForKey(const std::string& path, const char* key, const char* value)
{
    if (!key || !value)
        return;
    // Tested before anything is loaded or changed: a key such as "my key" would be written into
    // the tag as it stands, and the file would no longer parse.
    if (!isXmlName(key)) {
        logError("%s: \"%s\" cannot be a key, as it is not an XML name", path.c_str(), key);
        return;
    }

    std::unique_ptr<XMLDocument> document;
    XMLElement* root = nullptr;
    XMLElement* element = getXMLNodeForKey(path, key, root, document);
    if (!root) {
        // If the damaged file cannot be moved aside, nothing is written, so its contents are not
        // lost.
        if (!wasRead(*document) || !files::moveAside(path))
            return;
        root = startAfresh(*document);
    }
    // An existing element is used again, which keeps a repeated set from adding duplicates.
    if (!element)
        element = root->InsertNewChildElement(key);
    element->SetText(value);
    createXMLFile(path, document.get());
}

} // namespace namespaceKW::KWXML
