/*
 * Reads the typed values of one JSON object and turns lengths such as "right-70" into points.
 * Lookups go through find, which records the key, and refuseUnknownKeys later compares that record
 * with the keys present, so it must run after all reading. Lengths are parsed by taking pieces off
 * the front of a string_view until nothing is left.
 */
#include "engine/ui/LayoutItem.h"

#include <charconv>

namespace engine {

namespace {

constexpr std::string_view kNumberMark = "${n}";

using EdgeNames = std::pair<std::string_view, std::string_view>;
// The first name stands for a share of 0, the second for 1.
constexpr EdgeNames kHorizontalEdges{"left", "right"};
constexpr EdgeNames kVerticalEdges{"bottom", "top"};

[[noreturn]] void refuse(const std::string& what, const std::string& text)
{
    throw std::invalid_argument(what + " \"" + text + '"');
}

// Leaves the text as it was when the prefix does not match.
bool skip(std::string_view& text, std::string_view prefix)
{
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

// Stops at the first character that is not part of the number, so "50%+10" leaves "%+10".
// from_chars accepts a leading minus but no plus, which is why measure skips the plus and leaves
// the minus.
std::optional<float> takeNumber(std::string_view& text)
{
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc())
        return std::nullopt;
    text = {end, text.data() + text.size()};
    return number;
}

/// Takes an edge's name or a percentage off the front of the text, as a fraction.
std::optional<float> takeShare(std::string_view& text, EdgeNames edges)
{
    if (skip(text, edges.first))
        return 0;
    if (skip(text, edges.second))
        return 1;
    const auto percent = takeNumber(text);
    return percent && skip(text, "%") ? std::optional(*percent / 100) : std::nullopt;
}

/// Reads "right-70" or "50%+10" along a side of length `whole`. A plain number counts from `origin`.
float measure(const Json& value, float whole, EdgeNames edges, float origin)
{
    // The origin matters to plain numbers only: for "at" it is the parent's centre, for sizes it
    // is 0.
    if (value.is_number())
        return origin + value.get<float>();

    const auto text = value.get<std::string>();
    std::string_view rest = text;
    // Along a side of 300, "right-70" is 300 * 1 - 70 = 230 and "50%+10" is 150 + 10 = 160.
    const auto share = takeShare(rest, edges);
    // Stays 0 if no sign follows, as in "50%".
    std::optional<float> offset = 0;
    if (skip(rest, "+") || rest.starts_with('-'))
        offset = takeNumber(rest);
    // Leftover text is refused too, as in "50%10". So is a number in quotes without a percent
    // sign.
    if (!share || !offset || !rest.empty())
        refuse("bad length", text);
    return whole * *share + *offset;
}

Vec2 measureBoth(const Json& values, Size parent, Vec2 origin)
{
    return {measure(values.at(0), parent.width, kHorizontalEdges, origin.x),
            measure(values.at(1), parent.height, kVerticalEdges, origin.y)};
}

} // namespace

// The JSON is held by reference and must outlive the item.
LayoutItem::LayoutItem(const Json& json, std::string number) : json_(json), number_(std::move(number))
{
    if (!json.is_object())
        refuse("an object is expected, not", json.dump());
}

const Json* LayoutItem::find(const char* key)
{
    // The key is recorded even if the item lacks it.
    asked_.insert(key);
    const auto found = json_.find(key);
    return found == json_.end() ? nullptr : &*found;
}

std::string LayoutItem::text(const char* key, const std::string& otherwise)
{
    std::string result = get(key, otherwise);
    // Replaces each mark in turn. With an empty number the marks stay in the text.
    for (std::size_t at; !number_.empty() && (at = result.find(kNumberMark)) != std::string::npos;)
        result.replace(at, kNumberMark.size(), number_);
    return result;
}

Vec2 LayoutItem::pair(const char* key, Vec2 otherwise)
{
    const Json* value = find(key);
    if (!value)
        return otherwise;
    if (value->is_number())
        return {value->get<float>(), value->get<float>()};
    return {value->at(0).get<float>(), value->at(1).get<float>()};
}

Vec2 LayoutItem::place(Size parent)
{
    const Json* at = find("at");
    return at ? measureBoth(*at, parent, parent.center()) : parent.center();
}

std::optional<Size> LayoutItem::size(const char* key, Size parent)
{
    const Json* value = find(key);
    // An absent size is left to the caller, as the default differs between kinds of widget.
    if (!value)
        return std::nullopt;
    const Vec2 extent = measureBoth(*value, parent, {});
    return Size{extent.x, extent.y};
}

void LayoutItem::refuseUnknownKeys() const
{
    // Only this object's own keys are checked, not those of objects nested in it.
    for (const auto& entry : json_.items()) {
        if (!asked_.contains(entry.key()))
            refuse("unknown key", entry.key());
    }
}

Color parseColor(const std::string& text)
{
    const bool opaque = text.size() == 7;
    // The digits are checked first because stoi would also take signs and spaces.
    if (!(opaque || text.size() == 9) || text[0] != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        refuse("bad colour", text);
    const auto byteAt = [&](std::size_t at) {
        return static_cast<std::uint8_t>(std::stoi(text.substr(at, 2), nullptr, 16));
    };
    // "#ff8000" gives 255, 128, 0 and full opacity; "#ff800080" has an alpha of 128.
    return {byteAt(1), byteAt(3), byteAt(5), opaque ? std::uint8_t{kOpaque} : byteAt(7)};
}

} // namespace engine
