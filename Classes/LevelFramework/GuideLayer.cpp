/*
 * Builds a guide that closes by its timer or its skip button, both through closeLayer, which
 * cancels the timer first so that it cannot close the guide again.
 */
#include "LevelFramework/GuideLayer.h"

#include "AudioHelper.h"
#include "engine/render/ColorLayer.h"

using namespace engine;

namespace {

constexpr auto kLayout = "UI/guide.ExportJson";
constexpr Color kDim{0, 0, 0, 125};
constexpr auto kCloseTimer = "schdule";

} // namespace

GuideLayer* GuideLayer::create(const std::string& text, float seconds)
{
    return engine::create<GuideLayer>(text, seconds);
}

bool GuideLayer::init(const std::string& text, float seconds)
{
    if (!initWithFile(kLayout))
        return false;
    setText("text", text);
    addChild(ColorLayer::create(kDim), -1);
    swallowTouches();
    after(seconds, kCloseTimer, [this] { closeLayer(); });
    return true;
}

void GuideLayer::uiButtonCallback(Widget* sender, TouchEvent event)
{
    if (event == TouchEvent::Ended && sender->getName() == "btn_skip")
        closeLayer();
}

void GuideLayer::closeLayer()
{
    cancelTimer(kCloseTimer);
    AudioHelper::getInstance()->stopAllSound();
    // The sounds are stopped before this, so one that the function starts plays on. The guide is
    // still in its parent meanwhile.
    if (const auto function = getFunc())
        function();
    removeFromParent();
}
