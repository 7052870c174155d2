/*
 * Passes typed reads and writes on to the XML store, with one place that copes with the store
 * being absent. The typed methods hand a pointer to the matching store method to `get` or `set`,
 * which fetch the store afresh for each call. `setData` picks the typed setter by what the value
 * holds. Without a store a write is lost silently, so a later read gives the caller's default.
 */
#include "DataHelper.h"

#include "libs/vrk_extends/KWUserDefault.h"

using namespaceKW::KWUserDefault;

namespace {

// `getter` is a pointer to a member of the store, which lets one function serve all five types.
// The result has the type of the default, so the getter must return something that converts to it.
template <class Getter, class T>
T get(Getter getter, const std::string& key, const T& defaultValue)
{
    const KWUserDefault* store = KWUserDefault::getInstance();
    return store ? (store->*getter)(key.c_str(), defaultValue) : defaultValue;
}

template <class Setter, class T>
void set(Setter setter, const std::string& key, const T& value)
{
    if (KWUserDefault* store = KWUserDefault::getInstance())
        (store->*setter)(key.c_str(), value);
}

} // namespace

void DataHelper::setData(const std::string& key, const engine::Value& value)
{
    // `std::get_if` matches the exact type held and converts nothing: a `bool` is not stored as an
    // integer, nor a `float` as a `double`. A value that holds none of these five types is dropped
    // without a log entry.
    if (const auto* integer = std::get_if<int>(&value))
        setInt(key, *integer);
    else if (const auto* single = std::get_if<float>(&value))
        setFloat(key, *single);
    else if (const auto* real = std::get_if<double>(&value))
        setDouble(key, *real);
    else if (const auto* flag = std::get_if<bool>(&value))
        setBool(key, *flag);
    else if (const auto* text = std::get_if<std::string>(&value))
        setString(key, *text);
}

void DataHelper::setInt(const std::string& key, int value)
{
    set(&KWUserDefault::setIntegerForKey, key, value);
}

int DataHelper::getInt(const std::string& key, int defaultValue)
{
    return get(&KWUserDefault::getIntegerForKey, key, defaultValue);
}

void DataHelper::setFloat(const std::string& key, float value)
{
    set(&KWUserDefault::setFloatForKey, key, value);
}

float DataHelper::getFloat(const std::string& key, float defaultValue)
{
    // `AudioHelper` reads its volumes here with a default of 1, so a first run, or one without a
    // store, starts at full volume.
    return get(&KWUserDefault::getFloatForKey, key, defaultValue);
}

void DataHelper::setDouble(const std::string& key, double value)
{
    set(&KWUserDefault::setDoubleForKey, key, value);
}

double DataHelper::getDouble(const std::string& key, double defaultValue)
{
    return get(&KWUserDefault::getDoubleForKey, key, defaultValue);
}

void DataHelper::setBool(const std::string& key, bool value)
{
    set(&KWUserDefault::setBoolForKey, key, value);
}

bool DataHelper::getBool(const std::string& key, bool defaultValue)
{
    return get(&KWUserDefault::getBoolForKey, key, defaultValue);
}

void DataHelper::setString(const std::string& key, const std::string& value)
{
    set(&KWUserDefault::setStringForKey, key, value);
}

std::string DataHelper::getString(const std::string& key, const std::string& defaultValue)
{
    return get(&KWUserDefault::getStringForKey, key, defaultValue);
}

void DataHelper::reset()
{
    // Without a store there is nothing to forget, and the call does nothing.
    if (KWUserDefault* store = KWUserDefault::getInstance())
        store->reset();
}
