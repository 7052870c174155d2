/*
 * Shows the first few of eight buttons in a scrolling list, fits the panel's height to them and
 * slides the box in and out. A successful init has to come first, as it finds the widgets and
 * records the measurements that the rest is worked out from. The closed position is shared between
 * resizing and sliding: a resize shifts it, and a slide takes its goal from it.
 */
#include "Levels/Common/ItemPanel.h"

#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr Vec2 kSlide{-300, 0};

} // namespace

bool ItemPanel::init(Widget* layout)
{
    itemBox = layout->find<Widget>("box_items_abs");
    itemScrollView = layout->find<ScrollView>("ScrollView");
    for (int number = 1; number <= kCapacity; ++number)
        itemButtons.push_back(layout->find<Button>(format("items_%d", number)));
    // A missing button is stored as null above, so one count finds a gap anywhere among the eight.
    if (!itemBox || !itemScrollView || std::ranges::count(itemButtons, nullptr) > 0) {
        logError("%s: the item panel is incomplete", kLayout);
        return false;
    }
    // Measured before any resize, so that later lists are worked out from the full layout and not
    // from the previous list.
    closedPosition = itemBox->getPosition();
    itemsInnerHeight = itemScrollView->getInnerSize().height;
    tallestList = itemScrollView->getContentSize().height;
    return true;
}

void ItemPanel::fill(int count, const std::function<std::string(int)>& pictureOf)
{
    for (int number = 0; Button * button : itemButtons) {
        button->setVisible(++number <= count);
        logInfo("i = %d, all_count = %d", number, count);
        if (!button->isVisible())
            continue;
        const std::string picture = pictureOf(number);
        button->setPicture(picture);
        logInfo("item_name = %s", picture.c_str());
    }
    // Each item gets an equal share. If eight items take 800 and the list is 500 high, four need
    // 400 and the list shrinks to that; eight need 800, so the list stays at 500 and scrolls.
    const float height = itemsInnerHeight * static_cast<float>(count) / kCapacity;
    setListHeight(std::min(height, tallestList));
    itemScrollView->setInnerSize({itemScrollView->getInnerSize().width, height});
    itemScrollView->moveContentBy({0, -itemsInnerHeight});
}

void ItemPanel::setListHeight(float height)
{
    // Negative when the list shrinks. Going from 500 to 400 gives -100: the box loses 100 in
    // height and rises by 100, so its top stays put. The buttons are placed from the foot, so they
    // go down by 100 to keep their distance from the top.
    const Vec2 growth{0, height - itemScrollView->getContentSize().height};
    for (Widget* widget : std::initializer_list<Widget*>{itemBox, itemScrollView})
        widget->setContentSize({widget->getContentSize().width, widget->getContentSize().height + growth.y});
    itemBox->setPosition(itemBox->getPosition() - growth);
    // Without this the next slide would take the box back to the height of the earlier list.
    closedPosition = closedPosition - growth;
    for (Button* button : itemButtons)
        button->setPosition(button->getPosition() + growth);
}

void ItemPanel::scrollTo(int index)
{
    // At most one distance is above 0 for an item that fits the list. In a list 500 high, an item
    // from -40 to 60 moves the content up by 40, and one from 450 to 550 moves it down by 50.
    const Rect item = itemButtons[index]->getBoundingBox();
    const float below = std::max(0.f, -item.minY());
    const float above = std::max(0.f, item.maxY() - itemScrollView->getContentSize().height);
    itemScrollView->moveContentBy({0, below - above});
}

void ItemPanel::slide(bool in, float seconds, std::function<void()> then)
{
    // Set at once, so isOpen tells where the panel is heading even during the slide.
    panelShown = in;
    itemBox->stopAllActions();
    // The goal is a fixed place and not a distance, so a slide that was cut short does not leave
    // the panel displaced.
    itemBox->run(sequence(moveTo(seconds, in ? closedPosition + kSlide : closedPosition), call(std::move(then))));
}

std::optional<int> ItemPanel::indexOf(const Widget* widget) const
{
    const auto found = std::ranges::find(itemButtons, widget);
    return found == itemButtons.end() ? std::nullopt : std::optional(static_cast<int>(found - itemButtons.begin()));
}
