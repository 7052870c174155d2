#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

/// The list of up to eight things to choose from, which slides in at the right edge of the make-up and the dress-up.
/// It works on widgets of the step's layout, whose presses reach the step like those of any other button.
class ItemPanel {
public:
    static constexpr auto kLayout = "UI/level_6_1.ExportJson";
    static constexpr int kCapacity = 8;

    /// Finds its widgets in the loaded layout. False, and logged, when one is missing.
    bool init(engine::Widget* layout);

    /// Shows the pictures of the items 1 to `count`, hides the other buttons and scrolls to the top.
    void fill(int count, const std::function<std::string(int number)>& pictureOf);
    /// Scrolls as little as brings the item of that index into view.
    void scrollTo(int index);
    /// Slides in or out from wherever it is. A slide that is under way ends there, without its `then`.
    void slide(bool in, float seconds, std::function<void()> then = nullptr);
    /// Whether it is in, or on its way in.
    bool isOpen() const { return panelShown; }

    /// The item, from 0, that this widget is the button of; none for any other widget.
    std::optional<int> indexOf(const engine::Widget* widget) const;
    engine::Button* getButton(int index) const { return itemButtons[index]; }
    engine::Widget* getBox() const { return itemBox; }
    engine::ScrollView* getList() const { return itemScrollView; }

private:
    /// Moves the foot of the panel; its top and its items stay where they are.
    void setListHeight(float height);

    engine::Widget* itemBox = nullptr;
    engine::ScrollView* itemScrollView = nullptr;
    std::vector<engine::Button*> itemButtons;
    engine::Vec2 closedPosition;
    /// Of the list with all its buttons.
    float tallestList = 0;
    float itemsInnerHeight = 0;
    bool panelShown = false;
};
