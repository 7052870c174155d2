#include "sound/Mixing.h"

#include "sound/Speech.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <map>
#include <numbers>
#include <sstream>

namespace baker::sound {
namespace {

/// A sound is levelled so that its loudest `window` seconds have this mean power.
struct Loudness {
    double decibels;
    double window;
};

/// Speech stands about ten decibels above the music, and every effect at least six above its loudest moments, so
/// that a tool is heard over the music on a small speaker.
const std::map<Kind, Loudness> kLoudness = {
    {Kind::music, {-30, 1}}, {Kind::effect, {-17.5, 0.2}}, {Kind::voice, {-16, 0.3}}};

/// The encoder may overshoot a peak a little.
constexpr double kHighestPeak = -1;
constexpr double kSilence = -70;
/// The seconds that a piece of music's last notes may ring on into its next round.
constexpr double kLongestRing = 4;

/// Makes speech clear and even on a small speaker.
const std::string kSpeechEffects = "highpass 110 equalizer 3200 1q 4 compand 0.003,0.08 6:-70,-70,-38,-32,-10,-22";

/// The princess is a girl: she speaks in the narrator's voice, but a fourth higher, and with the resonances of a
/// smaller mouth and throat, 12 % higher than the narrator's, without which a higher voice only sounds like a higher
/// woman.
const double kPrincessPitch = std::pow(2, 500 / 1200.0);
constexpr double kPrincessFormants = 1.12;

/// General MIDI programs.
const std::map<std::string, int> kInstruments = {
    {"celesta", 8}, {"glockenspiel", 9}, {"vibraphone", 11}, {"marimba", 12}, {"pizzicato", 45},
    {"harp", 46},   {"strings", 48},     {"trumpet", 56},    {"horn", 60},    {"steel-drum", 114}};

/// Every envelope starts and ends at nothing, so that no tone clicks.
constexpr double kStrikeAttack = 0.003;
constexpr double kHoldEdge = 0.012;
const std::map<std::string, double (*)(double time, double length)> kEnvelopes = {
    {"strike", [](double t, double length) { return std::min(1.0, t / kStrikeAttack) * std::pow(1 - t / length, 3); }},
    {"swell", [](double t, double length) { return std::pow(std::sin(std::numbers::pi * t / length), 2); }},
    {"hold", [](double t, double length) {
         return std::min({1.0, t / kHoldEdge, (length - t) / kHoldEdge});
     }}};

std::string rounded(double number)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << number;
    return text.str();
}

/// "instrument tempo notes" as a whole ABC tune.
std::string phraseAsTune(const std::string& phrase)
{
    std::istringstream words(phrase);
    std::string instrument, tempo, notes;
    std::getline(words >> instrument >> tempo, notes);
    if (!kInstruments.contains(instrument))
        throw std::runtime_error("unknown instrument \"" + instrument + "\"");
    return "X:1\nM:4/4\nL:1/8\nQ:1/4=" + tempo + "\nK:C\n%%MIDI beat 90 90 90 1\n%%MIDI program " +
           std::to_string(kInstruments.at(instrument)) + '\n' + notes + '\n';
}

Clip renderSource(const Layer& layer, const Studio& studio)
{
    if (layer.source == "tune")
        return studio.perform(layer.arguments);
    if (layer.source == "play")
        return studio.perform(phraseAsTune(layer.arguments));
    if (layer.source == "say" || layer.source == "princess") {
        Clip speech = layer.source == "say" ? studio.speak(layer.arguments)
                                            : raisePitch(studio.speak(layer.arguments, 1 / kPrincessPitch),
                                                         kPrincessPitch, kPrincessFormants);
        speech = studio.process(std::move(speech), kSpeechEffects);
        speech.trimStart();
        return speech;
    }
    if (!kEnvelopes.contains(layer.source))
        throw std::runtime_error("unknown source \"" + layer.source + "\"");
    Clip tone = studio.synthesise(layer.arguments);
    tone.shape([envelope = kEnvelopes.at(layer.source), length = tone.duration()](double time) {
        return envelope(time, length);
    });
    return tone;
}

Clip audible(Clip clip)
{
    if (!(clip.peak() > kSilence))
        throw std::runtime_error("is silent");
    return clip;
}

Clip withEffects(Clip clip, const std::string& effects, const Studio& studio)
{
    clip = audible(std::move(clip));
    return effects.empty() ? clip : audible(studio.process(std::move(clip), effects));
}

void keepTime(Clip& clip, const Recipe& recipe)
{
    const std::string lasts = "lasts " + rounded(clip.duration()) + " s";
    if (recipe.within > 0) {
        if (clip.duration() > recipe.within)
            throw std::runtime_error(lasts + ", but must end within " + rounded(recipe.within));
        return;
    }
    const double ring = clip.duration() - recipe.loop;
    if (ring > kLongestRing || (recipe.kind == Kind::music && ring < 0))
        throw std::runtime_error(lasts + ", which does not fit a loop of " + rounded(recipe.loop));
    clip.wrap(recipe.loop);
}

void setLevel(Clip& clip, const Recipe& recipe)
{
    const auto [decibels, window] = kLoudness.at(recipe.kind);
    clip.amplify(decibels + recipe.level - clip.loudness(window));
    if (const double excess = clip.peak() - kHighestPeak; excess > 0)
        throw std::runtime_error("clips: lower its level by " + rounded(excess));
}

} // namespace

Clip mixDown(const Recipe& recipe, const Studio& studio)
{
    Clip mix;
    for (const Layer& layer : recipe.layers) {
        Clip part = withEffects(renderSource(layer, studio), layer.effects, studio);
        part.amplify(layer.gain - part.peak());
        for (const double start : layer.starts)
            mix.mix(part, start);
    }
    mix = withEffects(std::move(mix), recipe.effects, studio);
    mix.trimEnd();
    keepTime(mix, recipe);
    setLevel(mix, recipe);
    return mix;
}

} // namespace baker::sound
