#pragma once

#include "libs/vrk_extends/DataInterface.h"
#include "libs/vrk_extends/SingleTon.h"

/// The game's way into the XML store. While the store's file cannot be made, gets give their default and sets do
/// nothing.
class DataHelper : public SingleTon<DataHelper>, public namespaceKW::DataInterface {
public:
    void setData(const std::string& key, const engine::Value& value) override;
    void setInt(const std::string& key, int value) override;
    int getInt(const std::string& key, int defaultValue) override;
    void setFloat(const std::string& key, float value) override;
    float getFloat(const std::string& key, float defaultValue) override;
    void setDouble(const std::string& key, double value) override;
    double getDouble(const std::string& key, double defaultValue) override;
    void setBool(const std::string& key, bool value) override;
    bool getBool(const std::string& key, bool defaultValue) override;
    void setString(const std::string& key, const std::string& value) override;
    std::string getString(const std::string& key, const std::string& defaultValue) override;

    /// Forgets every value.
    void reset();
};
