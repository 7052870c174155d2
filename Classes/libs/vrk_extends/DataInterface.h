#pragma once

#include "engine/core/Value.h"

#include <string>

namespace namespaceKW {

/// Typed values under keys. A get gives its default when the key holds nothing.
class DataInterface {
public:
    virtual ~DataInterface() = default;

    /// Stores the value by its kind; an empty one stores nothing.
    virtual void setData(const std::string& key, const engine::Value& value) = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual int getInt(const std::string& key, int defaultValue) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
    virtual float getFloat(const std::string& key, float defaultValue) = 0;
    virtual void setDouble(const std::string& key, double value) = 0;
    virtual double getDouble(const std::string& key, double defaultValue) = 0;
    virtual void setBool(const std::string& key, bool value) = 0;
    virtual bool getBool(const std::string& key, bool defaultValue) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    virtual std::string getString(const std::string& key, const std::string& defaultValue) = 0;
};

} // namespace namespaceKW
