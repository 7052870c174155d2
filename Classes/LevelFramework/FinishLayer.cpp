/*
 * Plays a step's finish popup in a fixed order: the box springs open, the marks appear one after
 * another, and then the answers wake. init sets up the hidden starting state, onEnter starts the
 * animation, and playCoinAnim comes back after each mark until pendingMarks is empty. OK leads on
 * through the step, in the last scene by way of a closing guide.
 */
#include "LevelFramework/FinishLayer.h"

#include "AudioHelper.h"
#include "LevelFramework/CustomLevelLayer.h"
#include "LevelFramework/LevelTexts.h"
#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Layout.h"

#include <array>
#include <cmath>

using namespace engine;

namespace {

constexpr auto kLayout = "UI/levelpopup_finishtools.ExportJson";
constexpr auto kOpenSound = "Sounds/Public/complete.mp3";
constexpr auto kMarkSound = "Sounds/Public/coinend.mp3";
constexpr float kOpenSeconds = 1;
constexpr float kMarkSeconds = 0.4f;

// The answers rest, small, faded and greyed, until they work, and then wake with a little hop.
constexpr float kRestingScale = 0.8f;
constexpr int kRestingOpacity = 150;
constexpr Color kRestingTint{185, 185, 195};
constexpr float kWakingSeconds = 0.4f;

constexpr std::array kAnswers{"btn_ok", "btn_close"};

std::uint8_t mix(std::uint8_t from, std::uint8_t to, float t)
{
    // The difference is taken as an int, so it may be negative, and the result is rounded: from
    // 185 to 255 at 0.5 gives 220.
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
}

void rest(Node& answer)
{
    answer.setScale(kRestingScale);
    answer.setColor(kRestingTint);
    answer.setOpacity(kRestingOpacity);
}

void wake(Node& answer)
{
    const auto brighten = [](Node& node, float t) {
        node.setColor({mix(kRestingTint.r, 255, t), mix(kRestingTint.g, 255, t), mix(kRestingTint.b, 255, t)});
        node.setOpacity(mix(kRestingOpacity, kOpaque, t));
    };
    answer.run(together(scaleTo(kWakingSeconds, 1, ease::backOut), tween(kWakingSeconds, brighten)));
}

} // namespace

FinishLayer* FinishLayer::create(CustomLevelLayer* step, bool inOrder)
{
    auto* popup = make<FinishLayer>();
    // init picks the marks by this setting, so it has to come first.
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
    // No button works until playCoinAnim has shown the last mark and enables them again.
    uiRoot->setEnabled(false);
    forEachAnswer(rest);
    box->setScale(0);
    return true;
}

void FinishLayer::onEnter()
{
    ToolsPopup::onEnter();
    // The flag keeps the opening from playing again if the popup enters a scene a second time.
    if (!std::exchange(enterAnimPlayed, true))
        playEnterAnim();
}

void FinishLayer::playEnterAnim()
{
    box->run(sequence(scaleTo(kOpenSeconds, 1, ease::sineOut), call([this] { playCoinAnim(); })));
    playSound(kOpenSound);
}

// With three marks the answers work after 1 + 3 * 0.4 = 2.2 seconds; with none, as soon as the box
// is open.
void FinishLayer::playCoinAnim()
{
    if (pendingMarks.empty()) {
        uiRoot->setEnabled(true);
        return forEachAnswer(wake);
    }

    playSound(kMarkSound);
    pendingMarks.front()->run(sequence(scaleTo(kMarkSeconds, 1), call([this] { playCoinAnim(); })));
    // Drops just the pointer. The mark stays in view, and the next call finds its successor in
    // front.
    pendingMarks.erase(pendingMarks.begin());
}

void FinishLayer::forEachAnswer(void (*look)(Node&)) const
{
    for (const char* name : kAnswers) {
        if (Widget* answer = findUIChildByName(name))
            look(*answer);
    }
}

void FinishLayer::uiButtonCallback(Widget* sender, TouchEvent event)
{
    // Other events of btn_ok still go to the base class.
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
    // The callback holds the step and not the popup, which stopPlay has taken away by the time the
    // guide closes.
    level->showFinishGuide(seconds, [step = level] { step->skip(); });
}
