/*
 * Loads a layout, places it in the interface sub-layer and walks its tree, so that its buttons and
 * check boxes call this layer's virtual functions. `initWithFile` does it all in one go; after
 * `initAsync`, `initWidget` has to follow. Until then the lookups by name find nothing, while
 * `dropIn` needs a root to move.
 */
#include "libs/vrk_extends/KWWidgetLayer.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "layers/VisibleRect.h"

using namespace engine;

namespace namespaceKW {

bool KWWidgetLayer::initWithFile(const std::string& file)
{
    return RZLayer::init() && initWidget(file);
}

bool KWWidgetLayer::initWidget(const std::string& file)
{
    Widget* root = file.empty() ? nullptr : loadLayout(file);
    if (!root)
        return false;
    uiRoot = root;
    addToUILayer(root, 0, 0);
    addAllUIEvents(root);
    return true;
}

void KWWidgetLayer::addAllUIEvents(Widget* widget)
{
    for (Node* node : widget->getChildren()) {
        // Check boxes are tested first, so a node that is both kinds would report just as a check
        // box.
        if (auto* box = dynamic_cast<CheckBox*>(node))
            box->onChange = [this](CheckBox* sender, CheckEvent event) { uiCheckboxCallback(sender, event); };
        else if (auto* button = dynamic_cast<Button*>(node))
            button->onTouch = [this](Widget* sender, TouchEvent event) { uiButtonCallback(sender, event); };

        // Buttons and check boxes are entered too, so widgets nested in them are wired as well.
        if (auto* child = dynamic_cast<Widget*>(node))
            addAllUIEvents(child);
    }
}

void KWWidgetLayer::setBackground(const std::string& file)
{
    if (backgroundSprite) {
        backgroundSprite->setTexture(file);
        return;
    }
    // If this fails, the pointer stays null and the next call tries again.
    backgroundSprite = Sprite::create(file);
    if (!backgroundSprite)
        return;
    backgroundSprite->setPosition(VisibleRect::center());
    addToBgLayer(backgroundSprite, 0, 0);
}

void KWWidgetLayer::setText(std::string_view name, const std::string& text)
{
    if (auto* widget = find<Text>(name))
        widget->setString(text);
}

void KWWidgetLayer::setWidgetVisible(std::string_view name, bool visible)
{
    if (Widget* widget = findUIChildByName(name))
        widget->setVisible(visible);
}

void KWWidgetLayer::dropIn(float seconds, std::function<void()> started)
{
    // Taken before the layout is raised: with a rest at y = 0 and a height of 640, it starts at
    // 640 and falls back to 0. A second call before the landing would take the raised place for
    // the rest.
    const Vec2 rest = uiRoot->getPosition();
    uiRoot->setPositionY(rest.y + VisibleRect::visibleSize().height);
    uiRoot->setEnabled(false);
    const auto onEnterAnimEnd = [this] { uiRoot->setEnabled(true); };
    uiRoot->run(sequence(call(std::move(started)), moveTo(seconds, rest, ease::bounceOut), call(onEnterAnimEnd)));
}

} // namespace namespaceKW
