/*
 * Reads particle files into shared, constant effects and samples their curves over a particle's
 * life. `load` looks in a cache first; on a miss `readEffect` hands each attribute to
 * `parseAttribute`, where the field's type selects the `parse` overload. One attribute that fails
 * rejects the whole file. Later `valueAt` and `colorAt` use `Stretch` to find the two stops around
 * an age and blend them.
 */
#include "engine/particles/ParticleEffect.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Xml.h"

#include <charconv>
#include <map>

namespace engine {
namespace {

// As a service, the cache goes with the others at shutdown; an effect that someone still holds
// lives on through its shared pointer.
struct ParsedEffects : Service<ParsedEffects> {
    std::map<std::string, std::shared_ptr<const ParticleEffect>> byFile;
};

// Each `parse` takes the whole of its text, or fails.

template <class Number, class... Base>
bool parseNumber(std::string_view text, Number& value, Base... base)
{
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, base...);
    // Without the check of the end, "12px" would pass as 12.
    return result.ec == std::errc() && result.ptr == end;
}

bool parse(std::string_view text, int& value)
{
    return parseNumber(text, value) && value >= 0;
}

bool parse(std::string_view text, float& value)
{
    // `from_chars` also accepts "inf" and "nan", which are refused here.
    return parseNumber(text, value) && std::isfinite(value);
}

bool parse(std::string_view text, bool& value)
{
    value = text == "true";
    return value || text == "false";
}

bool parse(std::string_view text, std::string& value)
{
    value = text;
    return true;
}

// "2..5" gives 2 to 5; a lone "3" gives 3 to 3, so that every draw is the same.
bool parse(std::string_view text, Range& range)
{
    const std::size_t dots = text.find("..");
    return parse(text.substr(0, dots), range.low) &&
           parse(dots == text.npos ? text : text.substr(dots + 2), range.high);
}

bool parse(std::string_view text, Color& color)
{
    unsigned rgb = 0;
    if (text.size() != 7 || text[0] != '#' || !parseNumber(text.substr(1), rgb, 16))
        return false;
    color = {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
    return true;
}

template <class Item>
bool parse(std::string_view text, std::vector<Item>& items)
{
    // The separators let lists nest: "#ff0000|#00ff00 #0000ff" is split at the space into two
    // stops, and the first of them at the bar into two choices.
    const std::string_view separators = std::is_same_v<Item, Color> ? "|" : " \t\n";
    items.clear();
    for (std::size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const std::size_t end = text.find_first_of(separators, start);
        // For the last item `end` is `npos`; `substr` cuts the oversized length to the rest of the
        // text, and the next search ends the loop.
        if (!parse(text.substr(start, end - start), items.emplace_back()))
            return false;
        start = text.find_first_not_of(separators, end);
    }
    return !items.empty();
}

bool parse(std::string_view text, Vec2& pair)
{
    std::vector<float> numbers;
    if (!parse(text, numbers) || numbers.size() != 2)
        return false;
    pair = {numbers[0], numbers[1]};
    return true;
}

bool parseAttribute(std::string_view name, std::string_view text, ParticleEffect& effect)
{
    // Text that does not parse makes the chain go on, but no later name matches, so a bad value
    // and an unknown name both end in false.
    const auto is = [&](std::string_view wanted, auto& field) { return name == wanted && parse(text, field); };
    return is("picture", effect.picture) || is("burst", effect.burst) || is("rate", effect.rate) ||
           is("duration", effect.duration) || is("life", effect.life) || is("area", effect.area) ||
           is("radius", effect.radius) || is("speed", effect.speed) || is("direction", effect.direction) ||
           is("gravity", effect.gravity) || is("drag", effect.drag) || is("sway", effect.sway) ||
           is("size", effect.size) || is("color", effect.color) || is("opacity", effect.opacity) ||
           is("rotation", effect.rotation) || is("spin", effect.spin) || is("additive", effect.additive) ||
           is("follow", effect.follow) || is("prewarm", effect.prewarm);
}

std::shared_ptr<const ParticleEffect> readEffect(const std::string& file)
{
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLElement* root = readXml(file, "particles", document);
    if (!root)
        return nullptr;

    // Attributes that the file leaves out keep the defaults of the struct.
    auto effect = std::make_shared<ParticleEffect>();
    for (const auto* attribute = root->FirstAttribute(); attribute; attribute = attribute->Next()) {
        if (!parseAttribute(attribute->Name(), attribute->Value(), *effect)) {
            logError("%s: cannot understand %s=\"%s\"", file.c_str(), attribute->Name(), attribute->Value());
            return nullptr;
        }
    }
    if (effect->picture.empty() || (effect->burst == 0 && effect->rate <= 0)) {
        logError("%s: needs a picture, and a rate or a burst", file.c_str());
        return nullptr;
    }
    // A bare name is resolved against the effect's own file; one with a slash is kept as written.
    if (effect->picture.find('/') == std::string::npos)
        effect->picture = files::sibling(file, effect->picture);
    return effect;
}

/// The two stops of a curve that an age lies between, and how far it is from the first to the second.
struct Stretch {
    Stretch(std::size_t stops, float age)
    {
        // With 3 stops, age 0.75 gives place 1.5: from stop 1 to stop 2, half way. At least one
        // stop is needed, as `stops - 1` would wrap round at zero.
        const float place = age * static_cast<float>(stops - 1);
        from = static_cast<std::size_t>(place);
        // At age 1 `from` is already the last stop, so `to` must stay there too.
        to = std::min(from + 1, stops - 1);
        progress = place - static_cast<float>(from);
    }

    std::size_t from;
    std::size_t to;
    float progress;
};

} // namespace

std::shared_ptr<const ParticleEffect> ParticleEffect::load(const std::string& file)
{
    auto& effect = ParsedEffects::get().byFile[file];
    // A failed read leaves null in the map, so the next call for that file tries again.
    if (!effect)
        effect = readEffect(file);
    return effect;
}

float ParticleEffect::valueAt(const std::vector<Range>& curve, float age, float luck)
{
    const Stretch stretch(curve.size(), age);
    // The same luck serves both stops, so a particle keeps its place within the range: for "10..20
    // 0", luck 0.5 and age 0.5 blend 15 and 0 to 7.5.
    return std::lerp(curve[stretch.from].at(luck), curve[stretch.to].at(luck), stretch.progress);
}

Color ParticleEffect::colorAt(float age, float luck) const
{
    const Stretch stretch(color.size(), age);
    const auto pick = [luck](const std::vector<Color>& choices) {
        // Luck 0.5 among 3 colours gives 1.5, so index 1; luck 1 would give 3, one past the end,
        // hence the limit.
        return choices[std::min(static_cast<std::size_t>(luck * static_cast<float>(choices.size())),
                                choices.size() - 1)];
    };
    const Color from = pick(color[stretch.from]);
    const Color to = pick(color[stretch.to]);
    const auto mix = [&](float a, float b) { return static_cast<std::uint8_t>(std::lerp(a, b, stretch.progress)); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)};
}

} // namespace engine
