/*
 * Stores the callback before the layout loads and reacts to no touch phase but `Ended`, so a press
 * runs the callback and closes the dialog when it is let go.
 */
#include "libs/vrk_extends/KWPopups.h"

using namespace engine;

namespace namespaceKW {

KWPopups* KWPopups::create(const std::string& file, ButtonCallback callback)
{
    return engine::create<KWPopups>(file, std::move(callback));
}

bool KWPopups::init(const std::string& file, ButtonCallback callback)
{
    buttonCallback = std::move(callback);
    return initWithFC(file);
}

void KWPopups::uiButtonCallback(Widget* sender, TouchEvent event)
{
    if (event != TouchEvent::Ended)
        return;
    if (buttonCallback)
        buttonCallback(sender);
    closeCoverLayer(this);
}

} // namespace namespaceKW
