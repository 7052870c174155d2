#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Json.h"

#include <optional>
#include <set>

// For the layout loader only.

namespace engine {

/// Reads the values of one object of a layout file. Whatever is wrong with them is thrown.
class LayoutItem {
public:
    /// `number` replaces "${n}" in texts; it is empty outside a repeat.
    LayoutItem(const Json& json, std::string number);

    const std::string& getNumber() const { return number_; }
    void setNumber(std::string number) { number_ = std::move(number); }
    /// The value of a key, or null when the item lacks it.
    const Json* find(const char* key);

    template <class T>
    T get(const char* key, T otherwise)
    {
        const Json* value = find(key);
        return value ? value->get<T>() : otherwise;
    }
    std::string text(const char* key, const std::string& otherwise = {});
    /// Two numbers, or one for both.
    Vec2 pair(const char* key, Vec2 otherwise);
    /// The point that "at" names, from the lower left of a parent of that size.
    Vec2 place(Size parent);
    /// What a width and a height come to in a parent of that size.
    std::optional<Size> size(const char* key, Size parent);

    /// Throws if the item has a key that nothing asked for.
    void refuseUnknownKeys() const;

private:
    const Json& json_;
    std::string number_;
    std::set<std::string> asked_;
};

/// Reads "#rrggbb" or "#rrggbbaa".
Color parseColor(const std::string& text);

} // namespace engine
