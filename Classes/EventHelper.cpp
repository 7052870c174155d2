/*
 * Turns a kind of screen and an index into a fixed label and reports it to analytics. `sendEvent`
 * asks `labelFor`, which looks in a table for levels and mini-games and ignores the index for the
 * rest. A null label means that there is nothing to report.
 */
#include "EventHelper.h"

#include "engine/core/Log.h"
#include "services/Analytics.h"

#include <array>
#include <span>

using namespace engine;

namespace {

// Reports are grouped by these exact texts, so the trailing blank and the odd spelling must stay.
constexpr std::array kLevelLabels{
    "doctor1.0_core_mermaidlegsurgery", "doctor1.0_core_faceplasticsurgery ", "doctor1.0_core_bloodtesting",
    "doctor1.0_core_injection",         "doctor1.0_noncore_makeup",           "doctor1.0_noncore_dressup2",
};
// The position is the mini-game's index, so 0 gives the "superman" label. An index of 4 or more
// has no label, and such a game is not reported.
constexpr std::array kMiniGameLabels{
    "doctor1.0_minigame_flappybird(superman)",
    "doctor1.0_minigame_squirreljump",
    "doctor1.0_minigame_soritng",
    "doctor1.0_minigame_hitmice",
};

const char* labelAt(std::span<const char* const> labels, int index)
{
    // `std::ssize` is signed, so the comparison with `index` mixes no signed and unsigned numbers.
    return index >= 0 && index < std::ssize(labels) ? labels[index] : nullptr;
}

const char* labelFor(EventType type, int index)
{
    switch (type) {
    case EVENT_TYPE_LEVEL:
        return labelAt(kLevelLabels, index);
    case EVENT_TYPE_MINIGAME:
        return labelAt(kMiniGameLabels, index);
    case EVENT_TYPE_HOME:
        return "doctor1.0_home";
    case EVENT_TYPE_INTRO:
        return "doctor1.0_noncore_story";
    case EVENT_TYPE_MAP:
        return "doctor1.0_map";
    case EVENT_TYPE_RECEPTION:
        return "doctor1.0_noncore_receptionroom";
    }
    // Reached by a value outside the listed kinds, which is then not reported.
    return nullptr;
}

} // namespace

void EventHelper::sendEvent(EventType type, int index)
{
    if (const char* label = labelFor(type, index)) {
        logInfo("label: %s", label);
        Analytics::getInstance()->sendScreenEvent(label);
    }
}
