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
    box = layout->find<Widget>("box_items_abs");
    list = layout->find<ScrollView>("ScrollView");
    for (int number = 1; number <= kCapacity; ++number)
        buttons.push_back(layout->find<Button>(format("items_%d", number)));
    if (!box || !list || std::ranges::count(buttons, nullptr) > 0) {
        logError("%s: the item panel is incomplete", kLayout);
        return false;
    }
    closedPosition = box->getPosition();
    fullInnerSize = list->getInnerSize();
    return true;
}

void ItemPanel::fill(int count, const std::function<std::string(int)>& pictureOf)
{
    for (int number = 0; Button * button : buttons) {
        button->setVisible(++number <= count);
        if (button->isVisible())
            button->setPicture(pictureOf(number));
    }
    list->setInnerSize({fullInnerSize.width, fullInnerSize.height * static_cast<float>(count) / kCapacity});
    list->moveContentBy({0, -fullInnerSize.height});
}

void ItemPanel::scrollTo(int index)
{
    const Rect item = buttons[index]->getBoundingBox();
    list->moveContentBy({0, std::max(0.f, -item.minY()) - std::max(0.f, item.maxY() - list->getContentSize().height)});
}

void ItemPanel::slide(bool in, float seconds, std::function<void()> then)
{
    open = in;
    box->stopAllActions();
    box->run(sequence(moveTo(seconds, in ? closedPosition + kSlide : closedPosition), call(std::move(then))));
}

std::optional<int> ItemPanel::indexOf(const Widget* widget) const
{
    const auto found = std::ranges::find(buttons, widget);
    return found == buttons.end() ? std::nullopt : std::optional(static_cast<int>(found - buttons.begin()));
}
