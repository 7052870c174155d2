/*
 * Fills a popup's six slots with the current step's tools and closes the popup on request. The
 * slots beyond the step's number of tools are hidden first, and only then are the rest centred,
 * because the centring goes by which slots are visible.
 */
#include "LevelFramework/ToolsPopup.h"

#include "AudioHelper.h"
#include "LevelFramework/CustomLevelLayer.h"
#include "Sounds.h"
#include "engine/core/Format.h"

using namespace engine;

namespace {

constexpr int kSlotCount = 6;

/// Slides the slots of each row sideways, and a lone row up or down, so that those in use sit in the middle.
void centerSlots(const std::vector<Node*>& slots)
{
    // Centre of the box around all slots that pass the test. With none it is the centre of an
    // empty Rect, which only moves slots that are hidden anyway.
    const auto middleOf = [&](auto counts) {
        std::optional<Rect> box;
        for (const Node* slot : slots) {
            if (counts(*slot))
                box = box.value_or(slot->getBoundingBox()).united(slot->getBoundingBox());
        }
        return box.value_or(Rect{}).center();
    };
    // The middle of all six, hidden ones included, is the fixed point to centre on. With slots at
    // x 100, 200 and 300 and the last one hidden, the used middle is 150 and the wanted one 200,
    // so the row moves by 50.
    const Vec2 wanted = middleOf([](const Node&) { return true; });
    const float usedY = middleOf([](const Node& slot) { return slot.isVisible(); }).y;

    std::vector<Vec2> places;
    for (const Node* slot : slots) {
        // Rows are told apart by exactly equal y, so the slots of a row must share it in the
        // layout.
        const auto sharesRow = [&](const Node& other) {
            return other.isVisible() && other.getPosition().y == slot->getPosition().y;
        };
        places.push_back(slot->getPosition() + wanted - Vec2{middleOf(sharesRow).x, usedY});
    }
    // Moved only after all places are known, since each place is worked out from where the other
    // slots stand.
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i]->setPosition(places[i]);
}

} // namespace

std::vector<Node*> ToolsPopup::fillSlots(const std::string& prefix, const CustomLevelLayer& step, bool inOrder)
{
    const int level = CustomLevelLayer::getCurrentLevelIndex() + 1;
    std::vector<Node*> slots, marks;
    for (int number = 1; number <= kSlotCount; ++number) {
        auto* picture = find<ImageView>(format("%s_%d", prefix.c_str(), number));
        Node* mark = findUIChildByName(format("icon_done_%d", number));
        if (!picture || !mark)
            continue;

        // Added before the check below, so that a hidden slot still counts towards the middle of
        // the whole layout.
        slots.push_back(picture->getParent());
        if (number > step.getToolsNumber()) {
            slots.back()->setVisible(false);
            continue;
        }
        // Level and scene count from 1 in the file names: level index 2, scene index 0 and tool 4
        // give "level3_1/tools_4.png".
        picture->setPicture(format("level%d_%d/tools_%d.png", level, step.getSceneIndex() + 1, number));
        mark->setVisible(step.isToolDone(number - 1, inOrder));
        if (mark->isVisible())
            marks.push_back(mark);
    }
    centerSlots(slots);
    return marks;
}

void ToolsPopup::uiButtonCallback(Widget* sender, TouchEvent event)
{
    const bool closes = sender->getName() == "btn_close";
    if (event == TouchEvent::Began)
        playSound(closes ? sounds::kPopupClose : sounds::kButton);
    else if (event == TouchEvent::Ended && closes)
        closeCoverLayer();
}
