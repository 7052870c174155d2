#include "MiniGames/MiniTipsLayer.h"

#include "MiniGames/MiniGameTable.h"
#include "Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/ImageView.h"
#include "layers/VisibleRect.h"

#include <array>

using namespace engine;

namespace {

constexpr auto kLayout = "UI/mini_tips.ExportJson";
constexpr auto kSheet = "MiniGames/mini_public.plist";
constexpr float kGrowSeconds = 0.2f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kPulseScale = 1.1f;

struct CountDownStep {
    const char* frame;
    const char* sound;
};
constexpr auto kBeep = "MiniGames/Sounds/countdown.mp3";
constexpr std::array<CountDownStep, 5> kCountDown{{
    {"03.png", kBeep},
    {"02.png", kBeep},
    {"01.png", kBeep},
    {"ready.png", "Levels/VoiceOver/ready.mp3"},
    {"go.png", "Levels/VoiceOver/go.mp3"},
}};
constexpr float kStepHold = 0.7f;
constexpr float kStepFade = 0.3f;

} // namespace

bool MiniTipsLayer::init(int index)
{
    if (!initWithFC(kLayout) || !SpriteFrameCache::get().addSheet(kSheet))
        return false;
    tipsBox = findUIChildByName("box_tips");
    tipsIcon = findUIChildByName("icon_animal");
    if (!tipsBox || !tipsIcon)
        return false;

    gameIndex = index;
    setText("text_tips", miniGameEntry(index).tipsText);
    if (auto* picture = find<ImageView>("picture_tips"))
        picture->setPicture(miniGameEntry(index).tipsPicture);
    if (Widget* sign = findUIChildByName("sign_play"))
        sign->run(forever(scaleAndBack(kPulseSeconds, kPulseScale)));
    tipsBox->setScale(0);
    tipsIcon->setScale(0);
    return true;
}

void MiniTipsLayer::onEnterTransitionFinished()
{
    CoverLayer::onEnterTransitionFinished();
    if (!std::exchange(enterAnimPlayed, true))
        playEnterAnim();
}

void MiniTipsLayer::playEnterAnim()
{
    playSound(sounds::kPopupOpen);
    tipsIcon->run(scaleTo(kGrowSeconds, 1, ease::sineOut));
    tipsBox->run(
        sequence(delay(kGrowSeconds), scaleTo(kGrowSeconds, 1, ease::sineOut), call([this] { onBoxShown(); })));
}

void MiniTipsLayer::onBoxShown()
{
    tapEnabled = true;
    AudioHelper::getInstance()->playSounds(miniGameEntry(gameIndex).tipsVoice);
}

void MiniTipsLayer::onCoverTouched()
{
    if (!std::exchange(tapEnabled, false))
        return;
    uiRoot->setVisible(false);
    getBgLayer()->removeAllChildren();
    AudioHelper::getInstance()->stopAllSound();
    countDown();
}

void MiniTipsLayer::countDown()
{
    if (countDownStep == kCountDown.size()) {
        closeCoverLayer();
        return;
    }
    const CountDownStep& step = kCountDown[countDownStep++];
    playSound(step.sound);
    if (Sprite* picture = Sprite::createWithFrame(step.frame)) {
        picture->setPosition(VisibleRect::center());
        picture->run(sequence(delay(kStepHold), fadeOut(kStepFade), removeSelf()));
        addToUILayer(picture);
    }
    runAfter(kStepHold + kStepFade, [this] { countDown(); });
}
