/*
 * Reads movements from a compact text form into keys by bone, channel and frame, and gives the
 * value of a channel at any frame. readMovement goes through the tracks and events; readTrack
 * passes each key on to readKey and setKey, which adapt the values to the bone. The bones and
 * their displays have to be complete by then. The movement's length comes last, as its default
 * depends on all keys and events.
 */
#include "armature/Movement.h"

#include "core/Text.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace baker {
namespace {

const std::set<std::string> kChannels = {"x", "y", "rotation", "scaleX", "scaleY", "opacity", "display"};

double bounce(double t)
{
    // Each hop is an upward parabola with its lowest point at middle / 2.75. Neighbours cross
    // where the motion touches 1, so the smallest of the four is the hop that t lies in. At t = 1
    // the last one gives 0.015625 + 0.984375 = 1.
    const auto hop = [&](double middle, double floor) { return 7.5625 * std::pow(t - middle / 2.75, 2) + floor; };
    return std::min({hop(0, 0), hop(1.5, 0.75), hop(2.25, 0.9375), hop(2.625, 0.984375)});
}

/// The curves serve the contact sheets; the game has its own of the same names.
const std::map<std::string, double (*)(double)> kEases = {
    {"linear", [](double t) { return t; }},
    {"in", [](double t) { return 1 - std::cos(t * std::numbers::pi / 2); }},
    {"out", [](double t) { return std::sin(t * std::numbers::pi / 2); }},
    {"inOut", [](double t) { return (1 - std::cos(t * std::numbers::pi)) / 2; }},
    {"back", [](double t) { return 1 + 2.70158 * std::pow(t - 1, 3) + 1.70158 * std::pow(t - 1, 2); }},
    {"bounce", bounce},
    {"elastic", [](double t) { return 1 - std::exp2(-10 * t) * std::cos(t * std::numbers::pi / 0.15); }},
    {"hold", [](double) { return 0.0; }},
};

int toFrame(double number)
{
    // The sign is tested before rounding, so -0.2 is refused and does not become frame 0. Halves
    // round up: 2.5 gives 3.
    if (number < 0)
        throw std::runtime_error("frame " + toText(number) + " is before the start");
    return static_cast<int>(std::lround(number));
}

/// Sets one "channel=value" on a frame.
void setKey(Track& track, const Bone& bone, int frame, const std::string& setting, const std::string& ease)
{
    const std::vector<std::string> sides = split(setting, "=");
    if (sides.size() != 2 || (sides[0] != "scale" && !kChannels.contains(sides[0])))
        throw std::runtime_error(quote(setting) + " sets no channel");
    const std::string& channel = sides[0];
    double value = toNumber(sides[1]);
    // Values are written in the space the bone is drawn in and stored in the armature's. With a
    // stretch.x of -2, x=5 becomes -10. A rotation changes direction only if exactly one axis is
    // mirrored.
    if (channel == "x")
        value *= bone.stretch.x;
    else if (channel == "y")
        value *= bone.stretch.y;
    else if (channel == "rotation" && bone.stretch.x * bone.stretch.y < 0)
        value = -value;
    else if (channel == "display")
        checkDisplay(bone, value);

    // "scale" is shorthand for both axes and never becomes a channel itself. A key already on the
    // frame is replaced, so the later setting wins.
    if (channel == "scale")
        track["scaleX"][frame] = track["scaleY"][frame] = {value, ease};
    else
        track[channel][frame] = {value, ease};
}

/// Reads "0,60 out: y=0 opacity=1".
void readKey(const std::string& key, double delay, const Bone& bone, Track& track)
{
    const size_t colon = key.find(':');
    std::vector<std::string> frames = split(key.substr(0, colon), ", \t");
    std::string ease;
    // The last item before the colon is taken for an ease if it is not a number. In the example
    // that leaves the frames 0 and 60 with the ease "out".
    if (!frames.empty() && !parseNumber(frames.back())) {
        ease = frames.back();
        frames.pop_back();
    }
    if (colon == key.npos || frames.empty())
        throw std::runtime_error(quote(key) + " is not \"frame ease: channel=value ...\"");
    if (!ease.empty() && !kEases.contains(ease))
        throw std::runtime_error("unknown ease " + quote(ease));
    // Each setting goes on each frame: with a delay of 5, the example sets y and opacity on the
    // frames 5 and 65, four keys in all. Only the sum of frame and delay has to be 0 or more.
    for (const std::string& frame : frames)
        for (const std::string& setting : split(key.substr(colon + 1), kSpaces))
            setKey(track, bone, toFrame(toNumber(frame) + delay), setting, ease);
}

/// The delays of a track or event and of the groups round it add up.
double delayOf(const Element& element)
{
    // The climb ends at the movement, so the element has to be inside one. A track with a delay of
    // 3 in a group with a delay of 10 starts 13 frames late.
    return element.name == "movement" ? 0 : element.number("delay", 0) + delayOf(*element.parent);
}

void readTrack(const Element& element, const Armature& armature, Movement& movement)
{
    const std::vector<std::string> keys = split(element.content(), ";\n");
    for (const std::string& pattern : split(element.require("bones"), ",")) {
        const auto isMeant = [&](const Bone& bone) { return matches(pattern, bone.name); };
        if (std::ranges::none_of(armature.bones, isMeant))
            element.fail("unknown bone " + quote(pattern));
        // A pattern can mean several bones. The keys are read again for each, because stretch and
        // displays differ from bone to bone.
        for (const Bone& bone : armature.bones)
            if (isMeant(bone))
                for (const std::string& key : keys)
                    readKey(key, delayOf(element), bone, movement.tracks[bone.name]);
    }
}

void readEvent(const Element& element, const Armature& armature, Movement& movement)
{
    const std::string* bone = element.find("bone");
    if (bone && !armature.findBone(*bone))
        element.fail("unknown bone " + quote(*bone));
    for (const double frame : toNumbers(element.require("frame")))
        movement.events.push_back({toFrame(frame + delayOf(element)), bone ? *bone : "", element.require("name")});
}

int lastFrame(const Movement& movement)
{
    // The events have to be sorted by now, so that the last one has the highest frame. The result
    // is at least 1, even for an empty movement.
    int last = movement.events.empty() ? 1 : std::max(1, movement.events.back().frame);
    // The last key can be taken without a check, because setKey makes a channel only together with
    // its first key.
    for (const auto& [bone, track] : movement.tracks)
        for (const auto& [name, channel] : track)
            last = std::max(last, channel.rbegin()->first);
    return last;
}

} // namespace

Movement readMovement(const Element& element, const std::string& name, const Armature& armature)
{
    Movement movement = {.name = name, .loops = element.flag("loop")};
    for (const Element* track : element.collect("track"))
        track->blame([&] { readTrack(*track, armature, movement); });
    for (const Element* event : element.collect("event"))
        event->blame([&] { readEvent(*event, armature, movement); });
    // Events on the same frame keep their order in the source. Both lastFrame and the check below
    // need the latest event at the back.
    std::ranges::stable_sort(movement.events, {}, &Event::frame);

    // A length given in the source may cut off keys, but not events.
    movement.frames = element.blame([&] { return toFrame(element.number("frames", lastFrame(movement))); });
    if (!movement.events.empty() && movement.events.back().frame > movement.frames)
        element.fail("the event " + quote(movement.events.back().name) + " comes after the last frame");
    return movement;
}

void checkDisplay(const Bone& bone, double index)
{
    // With two displays, -1, 0 and 1 pass. The index comes as a double so that a value such as 0.5
    // is refused and not cut to 0.
    if (index < -1 || index >= static_cast<double>(bone.displays.size()) || index != std::floor(index))
        throw std::runtime_error("the bone " + quote(bone.name) + " has no display " + toText(index));
}

double sample(const Track& track, const std::string& channel, double frame, double rest)
{
    if (!track.contains(channel))
        return rest;
    const Channel& keys = track.at(channel);
    // This is the first key after the frame; 12.5 is cut to 12, so a key on 12 counts as passed.
    // Before the first key its value holds already, and after the last key that one's value stays.
    const auto next = keys.upper_bound(static_cast<int>(frame));
    if (next == keys.begin())
        return next->second.value;
    const auto& [start, from] = *std::prev(next);
    // A display index cannot be blended, so it stays until the next key is reached.
    if (next == keys.end() || channel == "display")
        return from.value;
    const auto& [end, to] = *next;
    // The ease is that of the key being approached, not the one left behind. From 0 on frame 10 to
    // 100 on frame 20, frame 12.5 is a quarter of the way: "linear" gives 25, and the default
    // "inOut" about 14.6.
    return std::lerp(from.value, to.value,
                     kEases.at(to.ease.empty() ? "inOut" : to.ease)((frame - start) / (end - start)));
}

} // namespace baker
