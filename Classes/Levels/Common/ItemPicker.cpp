/*
 * Fills a row of up to ten buttons, shows it when a tool asks for it and reports the picked number
 * through a callback. prepare has to run first, since it stores both the callback and the buttons
 * that presses are matched against.
 */
#include "Levels/Common/ItemPicker.h"

#include "AudioHelper.h"
#include "LevelFramework/CustomLevelLayer.h"
#include "Sounds.h"
#include "engine/ui/ScrollView.h"
#include "tools/ToolManager.h"

using namespace engine;

namespace {

constexpr auto kBox = "box_items_abs";
constexpr int kSlots = 10;
constexpr float kSlotWidth = 135;

} // namespace

void ItemPicker::prepare(int count, const std::function<std::string(int)>& pictureOf, std::function<void(int)> picked)
{
    onPicked = std::move(picked);
    step.setWidgetVisible(kBox, false);
    auto* row = step.find<ScrollView>("ScrollView");
    if (!row)
        return;

    // Wide enough for the items in use only: five take 675, so the row does not scroll on into
    // empty slots.
    row->setInnerSize({kSlotWidth * static_cast<float>(count), row->getInnerSize().height});
    for (int number = 1; number <= kSlots; ++number) {
        auto* item = row->find<Button>("items_" + std::to_string(number));
        // A missing button is stored as null to keep the places in step with the numbers: place 0
        // is item 1.
        items.push_back(item);
        if (item && number <= count)
            item->setPicture(pictureOf(number));
        else if (item)
            item->setVisible(false);
    }
}

void ItemPicker::open(KWTool* tool)
{
    step.setWidgetVisible(kBox, true);
    step.dismissIndicator();
    ToolManager::getInstance()->toolExitUse();
    tool->setEnable(false);
}

bool ItemPicker::onButton(const Widget* sender, TouchEvent event)
{
    const int number = numberOf(sender);
    // False lets the step treat the event as its own, as with the press that comes before the
    // release.
    if (event != TouchEvent::Ended || number == 0)
        return false;
    // The callback runs while the box is still visible.
    onPicked(number);
    playSound(sounds::kPlace);
    step.setWidgetVisible(kBox, false);
    return true;
}

int ItemPicker::numberOf(const Widget* button) const
{
    const auto item = std::ranges::find(items, button);
    // The null check matters because missing buttons are stored as null, and a null argument would
    // match one of them.
    return button && item != items.end() ? static_cast<int>(item - items.begin()) + 1 : 0;
}
