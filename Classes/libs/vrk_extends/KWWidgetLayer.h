#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "layers/RZLayer.h"

#include <functional>

namespace engine {
class Sprite;
}

namespace namespaceKW {

/// A layer made from a layout file, whose buttons and check boxes report to two virtual functions.
class KWWidgetLayer : public RZLayer {
public:
    /// Sets up the bare layer and loads the layout.
    virtual bool initWithFile(const std::string& file);
    /// Sets up the bare layer. A screen that loads in the background extends it, and calls `initWidget` later.
    virtual bool initAsync() { return RZLayer::init(); }

    /// Loads the layout into the interface sub-layer and wires its widgets.
    bool initWidget(const std::string& file);
    /// Wires the buttons and check boxes below `widget`. Nodes that are not widgets are not entered.
    void addAllUIEvents(engine::Widget* widget);
    /// Shows the picture in the middle of the background sub-layer, in place of the one set before.
    void setBackground(const std::string& file);

    /// The layout's widget of that name, or null.
    engine::Widget* findUIChildByName(std::string_view name) const { return find<engine::Widget>(name); }
    /// The layout's widget of that name, or null, also when it is not a `T`.
    template <class T>
    T* find(std::string_view name) const
    {
        return uiRoot ? uiRoot->find<T>(name) : nullptr;
    }
    /// Writes into the layout's text of that name, if it has one.
    void setText(std::string_view name, const std::string& text);
    /// Shows or hides the layout's widget of that name, if it has one.
    void setWidgetVisible(std::string_view name, bool visible);

    /// The root of the loaded layout; null until there is one.
    engine::Widget* uiRoot = nullptr;

protected:
    /// Hears every button of the layout. Screens act on `Ended`, and most click on `Began`.
    virtual void uiButtonCallback(engine::Widget* /*sender*/, engine::TouchEvent /*event*/) {}
    /// Hears every check box of the layout.
    virtual void uiCheckboxCallback(engine::CheckBox* /*sender*/, engine::CheckEvent /*event*/) {}

    /// Call once, while setting up: the layout waits above the window until the layer enters the scene, then calls
    /// `started` (which plays the popup's sound) and bounces down. Its buttons work once it has landed.
    void dropIn(float seconds, std::function<void()> started);

    engine::Sprite* backgroundSprite = nullptr;
};

} // namespace namespaceKW
