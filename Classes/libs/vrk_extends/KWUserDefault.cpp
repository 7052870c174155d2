/*
 * Keeps typed settings as text in one XML file. The gets go through `textForKey`, which parses the
 * file, and convert what it finds; the sets turn their value into text and end in
 * `setStringForKey`, which saves the file through `KWXML`. Call `getInstance` before use, as it
 * works out the path that all the others rely on and makes sure that the file is there.
 */
#include "libs/vrk_extends/KWUserDefault.h"

#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Service.h"
#include "libs/vrk_extends/KWXML.h"

#include <cstdlib>
#include <tinyxml2.h>

using namespace engine;

namespace namespaceKW {
namespace {

constexpr auto kFileName = "KWUserDefault.xml";

} // namespace

KWUserDefault* KWUserDefault::getInstance()
{
    KWUserDefault& store = service<KWUserDefault>();
    store.initXMLFilePath();
    return store.isXMLFileExist() || store.createXMLFile() ? &store : nullptr;
}

void KWUserDefault::initXMLFilePath()
{
    // The path is worked out once and then kept for the life of the store.
    if (m_sFilePath.empty())
        m_sFilePath = files::writableFolder() + kFileName;
}

bool KWUserDefault::isXMLFileExist() const
{
    return KWXML::isXMLFileExist(m_sFilePath);
}

bool KWUserDefault::createXMLFile() const
{
    return KWXML::createEmptyXMLFile(m_sFilePath);
}

std::optional<std::string> KWUserDefault::textForKey(const char* key) const
{
    // Owns the element found below, so it has to live until the text has been copied into the
    // returned string.
    std::unique_ptr<tinyxml2::XMLDocument> document;
    tinyxml2::XMLElement* root = nullptr;
    const tinyxml2::XMLElement* element = KWXML::getXMLNodeForKey(m_sFilePath, key, root, document);
    if (!element || !element->GetText())
        return std::nullopt;
    return element->GetText();
}

bool KWUserDefault::getBoolForKey(const char* key, bool defaultValue) const
{
    const auto text = textForKey(key);
    // Other text, such as "1" or "TRUE", counts as false and does not bring back the default.
    return text ? *text == "true" : defaultValue;
}

int KWUserDefault::getIntegerForKey(const char* key, int defaultValue) const
{
    const auto text = textForKey(key);
    return text ? leadingInt(*text) : defaultValue;
}

float KWUserDefault::getFloatForKey(const char* key, float defaultValue) const
{
    return static_cast<float>(getDoubleForKey(key, defaultValue));
}

double KWUserDefault::getDoubleForKey(const char* key, double defaultValue) const
{
    const auto text = textForKey(key);
    return text ? std::strtod(text->c_str(), nullptr) : defaultValue;
}

std::string KWUserDefault::getStringForKey(const char* key, const std::string& defaultValue) const
{
    return textForKey(key).value_or(defaultValue);
}

void KWUserDefault::setBoolForKey(const char* key, bool value)
{
    setStringForKey(key, value ? "true" : "false");
}

void KWUserDefault::setIntegerForKey(const char* key, int value)
{
    setStringForKey(key, std::to_string(value));
}

void KWUserDefault::setFloatForKey(const char* key, float value)
{
    setDoubleForKey(key, value);
}

void KWUserDefault::setDoubleForKey(const char* key, double value)
{
    // Smaller parts are lost: 0.0000004 is stored as "0.000000" and reads back as 0.
    setStringForKey(key, format("%f", value));
}

void KWUserDefault::setStringForKey(const char* key, const std::string& value)
{
    KWXML::setValueForKey(m_sFilePath, key, value.c_str());
}

bool KWUserDefault::reset()
{
    // Until `getInstance` has made the file again, gets give their defaults and sets save nothing,
    // as they find no root to write under.
    return KWXML::removeXMLFile(m_sFilePath);
}

} // namespace namespaceKW
