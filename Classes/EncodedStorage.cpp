/*
 * Stores text and integers as Base64, with integers going through the text functions as decimal
 * digits. The two stores are separate, so a value must be read with the same `useDataHelper` that
 * it was written with.
 */
#include "EncodedStorage.h"

#include "DataHelper.h"
#include "engine/storage/Settings.h"
#include "libs/vrk_extends/Base64.h"

using namespace engine;

bool setEncodedIntegerForKey(const std::string& key, int value, bool useDataHelper)
{
    // Decimal text is never empty, so this is never refused. For example, 42 becomes "42", which
    // is "NDI=" in standard Base64.
    return setEncodedStringForKey(key, std::to_string(value), useDataHelper);
}

std::string getEncodedIntegerForKey(const std::string& key, int defaultValue, bool useDataHelper)
{
    return getEncodedStringForKey(key, std::to_string(defaultValue), useDataHelper);
}

bool setEncodedStringForKey(const std::string& key, const std::string& value, bool useDataHelper)
{
    // The getter takes an empty stored text for a missing one, so an empty value could not be told
    // from none.
    if (value.empty())
        return false;

    const std::string encoded = namespaceKW::base64_encode(value.data(), value.size());
    if (useDataHelper)
        DataHelper::getInstance()->setString(key, encoded);
    else
        Settings::get().setString(key, encoded);
    return true;
}

std::string getEncodedStringForKey(const std::string& key, const std::string& defaultValue, bool useDataHelper)
{
    const std::string stored =
        useDataHelper ? DataHelper::getInstance()->getString(key, "") : Settings::get().getString(key);
    // The default is returned as it is, never decoded, so callers pass it in plain form.
    return stored.empty() ? defaultValue : namespaceKW::base64_decode(stored);
}
