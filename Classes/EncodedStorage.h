#pragma once

#include <string>

// Values kept as Base64 text: in the engine's stored settings or, with `useDataHelper`, in the XML store.

/// Stores the number's decimal text. Always true.
bool setEncodedIntegerForKey(const std::string& key, int value, bool useDataHelper = false);
/// The stored number as text, or the decimal text of the default when nothing is stored.
std::string getEncodedIntegerForKey(const std::string& key, int defaultValue, bool useDataHelper = false);

/// Stores the text. An empty one is refused, and the earlier value stays.
bool setEncodedStringForKey(const std::string& key, const std::string& value, bool useDataHelper = false);
/// The stored text, or the default when nothing is stored.
std::string getEncodedStringForKey(const std::string& key, const std::string& defaultValue, bool useDataHelper = false);
