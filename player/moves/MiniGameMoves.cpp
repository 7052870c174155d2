/*
 * Drives what surrounds a mini-game: the tips before it, the top bar and pause popup during it,
 * and the result after it. The values are read from the texts on screen, so they are what a player
 * would see; only collectGems compares one with the saved game. Popups drop in before their
 * buttons work, so the moves wait for the landing before they read or mark anything there.
 */
#include "moves/MiniGameMoves.h"

#include "MiniGames/MiniFinishLayer.h"
#include "MiniGames/MiniGameLayer.h"
#include "MiniGames/MiniPauseLayer.h"
#include "MiniGames/MiniTipsLayer.h"
#include "SavedGame.h"
#include "engine/text/BitmapLabel.h"
#include "engine/ui/Text.h"
#include "layers/VisibleRect.h"
#include "moves/ChooserMoves.h"

using namespace engine;
using namespaceKW::KWWidgetLayer;

namespace {

constexpr float kLongestGame = 180;
/// Long enough for every game's spoken tips.
constexpr float kTipsSeconds = 8.5f;

std::string textOf(const KWWidgetLayer& layer, const char* name)
{
    const Text* text = layer.find<Text>(name);
    // A missing text fails here by name, which tells more than a crash on a null pointer.
    if (!text)
        throw std::runtime_error(std::string("there is no text ") + name);
    return text->getString();
}

void waitForLanding(Harness& game, const KWWidgetLayer& popup)
{
    // The popup's root is enabled only when it has landed, and until then its buttons take no tap.
    game.waitUntil("the popup to land", [&] { return popup.uiRoot->isEnabled(); });
}

} // namespace

void waitForTips(Harness& game)
{
    const Node& box = game.waitFor("box_tips");
    game.waitUntil("the tips to appear", [&] { return box.getScaleX() == 1; });
}

void passTips(Harness& game, const std::string& name)
{
    waitForTips(game);
    game.stage(name + "-tips");
    // When guides are to play out, the tap waits until the spoken tips have ended.
    if (game.letsGuidesPlayOut())
        game.wait(kTipsSeconds);
    game.tap(VisibleRect::center());
    game.stage(name + "-countdown");
    game.waitForNo<MiniTipsLayer>();
}

std::string shownTime(Harness& game)
{
    return textOf(game.waitFor<MiniGameLayer>(), "text_timer");
}

int shownScore(Harness& game)
{
    return std::stoi(textOf(game.waitFor<MiniGameLayer>(), "text_score"));
}

std::string shownAmount(Harness& game)
{
    const auto labels = game.allShown<BitmapLabel>();
    // The labels fade as they rise, so the most opaque is taken as the newest. On a tie the first
    // in the list wins.
    const auto newest = std::ranges::max_element(labels, {}, &Node::getOpacity);
    // No labels at all, or only ones that have faded out completely, give an empty string.
    return newest != labels.end() && (*newest)->getOpacity() > 0 ? (*newest)->getText() : "";
}

void pauseMiniGame(Harness& game)
{
    game.tap("btn_pause");
    waitForLanding(game, game.waitFor<MiniPauseLayer>());
    game.stage("minigame-pause");
}

void restartMiniGame(Harness& game)
{
    game.tap("btn_restart");
    waitForTips(game);
}

void exitMiniGame(Harness& game)
{
    game.tap("btn_exit");
    waitForChooser(game);
}

void PrintTo(const MiniGameResult& result, std::ostream* out)
{
    *out << "score " << result.score << ", record " << result.record << ", gems " << result.gems;
}

bool isGameOver(Harness& game)
{
    return game.shown<MiniFinishLayer>() != nullptr;
}

MiniGameResult waitForGameOver(Harness& game, const std::string& name)
{
    // A round can outlast the usual wait, so this one has its own limit.
    const auto& popup = game.waitFor<MiniFinishLayer>({}, kLongestGame);
    waitForLanding(game, popup);
    game.stage(name + "-result");
    // The gems are shown with a prefix. std::size counts the closing null too, so 3 - 1 = 2
    // characters are dropped and "X 12" becomes 12. A text without a number makes stoi throw.
    return {.score = std::stoi(textOf(popup, "text_score")),
            .record = std::stoi(textOf(popup, "text_highscore")),
            .gems = std::stoi(textOf(popup, "text_number").substr(std::size("X ") - 1))};
}

void collectGems(Harness& game)
{
    game.tap("btn_ok");
    const auto& balance = game.waitFor<Text>("text_gem");
    // The stored balance is read once, and the text has to match it exactly, digit for digit.
    const std::string stored = std::to_string(SavedGame::gemBalance());
    game.waitUntil("the gems to be counted", [&] { return balance.getString() == stored; });
}
