/*
 * Fills the finish panel from the game and goes back to the chooser when its button is released.
 * The round has to be recorded by finishGame() before the panel is made, or the high score shown
 * would leave this round out.
 */
#include "MiniGames/MiniFinishLayer.h"

#include "MiniGames/MiniGameLayer.h"
#include "SavedGame.h"
#include "Sounds.h"
#include "engine/core/Format.h"

using namespace engine;

namespace {
constexpr auto kLayout = "UI/minipopup_gameover.ExportJson";
constexpr float kExitFade = 0.5f;
} // namespace

bool MiniFinishLayer::init(MiniGameLayer* game)
{
    if (!initForGame(game, kLayout))
        return false;
    setText("text_score", std::to_string(game->getLevelScore()));
    setText("text_highscore", std::to_string(SavedGame::highScore(MiniGameLayer::getCurrentGameIndex())));
    setText("text_number", format("X %d", game->getCurrency()));
    return true;
}

void MiniFinishLayer::uiButtonCallback(Widget* sender, TouchEvent event)
{
    if (event != TouchEvent::Ended || sender->getName() != "btn_ok")
        return;
    playSound(sounds::kPopupClose);
    gameLayer->leaveForChooser(gameLayer->getCurrency(), kExitFade);
}
