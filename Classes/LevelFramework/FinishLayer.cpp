#include "LevelFramework/FinishLayer.h"

#include "AudioHelper.h"
#include "LevelFramework/CustomLevelLayer.h"
#include "LevelFramework/LevelTexts.h"
#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Layout.h"

using namespace engine;

namespace {

constexpr auto kLayout = "UI/levelpopup_finishtools.ExportJson";
constexpr auto kOpenSound = "Sounds/Public/complete.mp3";
constexpr auto kMarkSound = "Sounds/Public/coinend.mp3";
constexpr float kOpenSeconds = 1;
constexpr float kMarkSeconds = 0.4f;

} // namespace

FinishLayer* FinishLayer::create(CustomLevelLayer* step, bool inOrder)
{
    auto* popup = make<FinishLayer>();
    popup->setInOrder(inOrder);
    return popup->init(step) ? popup : nullptr;
}

std::vector<Ref<Texture>> FinishLayer::preloadPictures()
{
    return TextureCache::get().loadDuring([] { loadLayout(kLayout); });
}

bool FinishLayer::init(CustomLevelLayer* step)
{
    if (!initWithFC(kLayout))
        return false;
    level = step;
    box = findUIChildByName("box_l");
    if (!box)
        return false;

    pendingMarks = fillSlots("rewards", *step, inOrder);
    for (Node* mark : pendingMarks)
        mark->setScale(0);
    setWidgetVisible("btn_close", !step->isGameFinish());
    uiRoot->setEnabled(false);
    box->setScale(0);
    return true;
}

void FinishLayer::onEnter()
{
    ToolsPopup::onEnter();
    if (!std::exchange(enterAnimPlayed, true))
        playEnterAnim();
}

void FinishLayer::playEnterAnim()
{
    box->run(sequence(scaleTo(kOpenSeconds, 1, ease::sineOut), call([this] { playCoinAnim(); })));
    playSound(kOpenSound);
}

void FinishLayer::playCoinAnim()
{
    if (pendingMarks.empty())
        return uiRoot->setEnabled(true);

    playSound(kMarkSound);
    pendingMarks.front()->run(sequence(scaleTo(kMarkSeconds, 1), call([this] { playCoinAnim(); })));
    pendingMarks.erase(pendingMarks.begin());
}

void FinishLayer::uiButtonCallback(Widget* sender, TouchEvent event)
{
    if (event == TouchEvent::Ended && sender->getName() == "btn_ok")
        saveAndSkip();
    else
        ToolsPopup::uiButtonCallback(sender, event);
}

void FinishLayer::saveAndSkip()
{
    // Either way the step stops play, which takes this popup away with all others.
    if (!level->isLastScene())
        return level->skip();

    level->stopPlay();
    const float seconds = levelTexts(CustomLevelLayer::getCurrentLevelIndex()).finishSeconds;
    level->showFinishGuide(seconds, [step = level] { step->skip(); });
}
