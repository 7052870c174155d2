/*
 * Hands a screen's sheets and armature files to a splash overlay placed on top of it, with the
 * build step registered as close callback before the first load is queued.
 */
#include "FrontEnd/LoadingOverlay.h"

#include "ZOrder.h"
#include "services/SplashScreen.h"

bool loadBehindOverlay(engine::Node& screen, const ScreenLoads& loads, std::function<void()> build)
{
    auto* overlay = SplashScreen::create("UI/splash.ExportJson", loads.advertisement);
    if (!overlay)
        return false;
    screen.addChild(overlay, zorder::kPopup);
    overlay->setCloseCallback(std::move(build));
    for (const std::string& sheet : loads.sheets)
        overlay->loadImageAsync(sheet);
    for (const std::string& file : loads.armatureFiles)
        overlay->loadArmatureFileAsync(file);
    return true;
}
