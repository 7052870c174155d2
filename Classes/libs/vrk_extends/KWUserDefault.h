#pragma once

#include <optional>
#include <string>

namespace namespaceKW {

/// Typed values in "KWUserDefault.xml" in the data folder. Nothing is cached: every call reads the file. A get gives
/// its default when the key is absent or empty.
class KWUserDefault {
public:
    /// Makes the file whenever it is missing; null when that fails.
    static KWUserDefault* getInstance();

    /// True only for the text "true".
    bool getBoolForKey(const char* key, bool defaultValue) const;
    /// The numeric gets give the number that the text starts with, or 0.
    int getIntegerForKey(const char* key, int defaultValue) const;
    float getFloatForKey(const char* key, float defaultValue) const;
    double getDoubleForKey(const char* key, double defaultValue) const;
    std::string getStringForKey(const char* key, const std::string& defaultValue) const;

    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int value);
    /// Reals are stored with six decimals.
    void setFloatForKey(const char* key, float value);
    void setDoubleForKey(const char* key, double value);
    void setStringForKey(const char* key, const std::string& value);

    /// Deletes the file; the next `getInstance` brings it back empty.
    bool reset();

private:
    void initXMLFilePath();
    bool isXMLFileExist() const;
    bool createXMLFile() const;
    std::optional<std::string> textForKey(const char* key) const;

    std::string m_sFilePath;
};

} // namespace namespaceKW
