#pragma once

#include "engine/ui/Widget.h"

class CustomLevelLayer;
class KWTool;

/// The row of masks or plasters that a tool opens, from which the player picks one.
///
/// The step is built on `kLayout`, and offers each of its button events to `onButton` before its base.
class ItemPicker {
public:
    static constexpr auto kLayout = "UI/level_2.ExportJson";

    explicit ItemPicker(CustomLevelLayer& owner) : step(owner) {}

    /// Hides the picker and gives it up to ten items, numbered from 1. A picture is a frame or a file.
    void prepare(int count, const std::function<std::string(int number)>& pictureOf,
                 std::function<void(int number)> picked);
    /// Shows the picker in answer to a press on the tool, which is disabled: one item is all there is.
    void open(KWTool* tool);
    /// True when the event picked an item, which closes the picker.
    bool onButton(const engine::Widget* sender, engine::TouchEvent event);
    /// The number of the item that is this button, or 0.
    int numberOf(const engine::Widget* button) const;

private:
    CustomLevelLayer& step;
    std::vector<const engine::Widget*> items;
    std::function<void(int)> onPicked;
};
