/*
 * Loads the popup's layout, lays a dimming layer behind it, swallows touches, and closes on the
 * release of a button. The button btn_get pushes the mini-game chooser before that.
 */
#include "FrontEnd/ShopScene.h"

#include "AudioHelper.h"
#include "FrontEnd/MiniGamesScene.h"
#include "Sounds.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr auto kLayout = "UI/store.ExportJson";
constexpr Color kDimming{0, 0, 0, 200};
constexpr float kDropSeconds = 1.5f;
constexpr float kChooserFade = 0.5f;

} // namespace

ShopScene* ShopScene::create()
{
    return engine::create<ShopScene>(kLayout);
}

bool ShopScene::init(const std::string& file)
{
    if (!initWithFile(file))
        return false;
    playEnterAnim();
    addToBgLayer(ColorLayer::create(kDimming));
    swallowTouches();
    return true;
}

void ShopScene::playEnterAnim()
{
    dropIn(kDropSeconds, [] { playSound(sounds::kPopupOpen); });
}

void ShopScene::closeCoverLayer()
{
    // The callback gets the popup while it still exists. Removing it from its parent may destroy
    // it, so nothing may touch it afterwards.
    closeCallback(this);
    removeFromParent();
}

void ShopScene::uiButtonCallback(Widget* sender, TouchEvent event)
{
    const std::string& button = sender->getName();
    if (event == TouchEvent::Began)
        playSound(button == "btn_close" ? sounds::kPopupClose : sounds::kButton);
    if (event != TouchEvent::Ended)
        return;

    // Closing follows here too, so the popup is gone when the chooser is left.
    if (button == "btn_get")
        Director::get().pushScene(MiniGamesScene::createScene(), kChooserFade);
    closeCoverLayer();
}
