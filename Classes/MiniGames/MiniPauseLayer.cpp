#include "MiniGames/MiniPauseLayer.h"

#include "MiniGames/MiniGameLayer.h"
#include "Sounds.h"

using namespace engine;

namespace {
constexpr auto kLayout = "UI/minipopup_pause.ExportJson";
constexpr float kExitFade = 1;
} // namespace

bool MiniPauseLayer::init(MiniGameLayer* game)
{
    return initForGame(game, kLayout);
}

void MiniPauseLayer::uiButtonCallback(Widget* sender, TouchEvent event)
{
    if (event != TouchEvent::Ended)
        return;
    // Close first: only the newest cover can, and a new round opens its tips.
    closeCoverLayer();
    playSound(sounds::kPopupClose);
    if (sender->getName() == "btn_restart")
        gameLayer->resetGame();
    else if (sender->getName() == "btn_exit")
        gameLayer->leaveForChooser(0, kExitFade);
}
