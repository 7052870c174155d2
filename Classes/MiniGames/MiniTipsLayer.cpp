/*
 * Leads the player from the tips of a game to its start, as a chain in which each step starts the
 * next. `init` stores the game's index, which picks the text, picture and voice lines from the
 * tables, and hides the box and the icon. Once the scene has come in, the icon grows, then the
 * box, and only then are the lines spoken and a tap accepted. The tap clears the tips away and
 * runs the countdown, which closes the layer after its last step.
 */
#include "MiniGames/MiniTipsLayer.h"

#include "AudioHelper.h"
#include "MiniGames/MiniGameTable.h"
#include "Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "layers/VisibleRect.h"

#include <array>

using namespace engine;

namespace {

constexpr auto kLayout = "UI/mini_tips.ExportJson";
constexpr auto kSheet = "MiniGames/mini_public.plist";
constexpr float kGrowSeconds = 0.2f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kPulseScale = 1.1f;

// The next three tables are in the order of `MiniGameIndex`.

constexpr std::array<const char*, kMiniGameCount> MINI_TIPS_TEXT{
    "Superman is saving the world! Tap the screen to make the superman fly as far as possible.",
    "Use your finger to tap the lotus leaf. Watch out the steps!",
    "Keep all the tools in right order.  Sort out the items and make sure they all put into the right order.",
    "Watch out! Hit the bad guy and be careful bombs!",
    "Swipe left or right to steer the ambulance. Watch out for cars and roadblocks!",
    "Help the squirrel climb! Tap the side where the next branch is.",
    "Tap the tiles to flip them, until all the toys are the same!",
};

/// How to play, for those who cannot read: pictures of 460 x 240 points.
constexpr std::array<const char*, kMiniGameCount> kTipsPictures{
    "MiniGames/SuperMan/tips.png",    "MiniGames/FrogJump/tips.png", "MiniGames/Classify/tips.png",
    "MiniGames/Mouse/tips.png",       "MiniGames/Racing/tips.png",   "MiniGames/Ladder/tips.png",
    "MiniGames/Unification/tips.png",
};

/// Up to two lines for each game, "" for none.
constexpr std::array<std::array<const char*, 2>, kMiniGameCount> MINI_TIPS_VOICE{{
    {"Levels/VoiceOver/mini_3.mp3", ""},
    {"Levels/VoiceOver/mini_frog.mp3", ""},
    {"Levels/VoiceOver/mini_4_1.mp3", "Levels/VoiceOver/mini_4_2.mp3"},
    {"Levels/VoiceOver/mini_1.mp3", ""},
    {"Levels/VoiceOver/mini_racing.mp3", ""},
    {"Levels/VoiceOver/mini_climbing.mp3", ""},
    {"Levels/VoiceOver/mini_tiles.mp3", ""},
}};
/// For each line, the seconds from its start to that of the next.
constexpr std::array<std::array<float, 2>, kMiniGameCount> MINI_TIPS_VOICE_WAIT{{
    {4, 0},
    {4, 0},
    {7, 0},
    {3, 4},
    {5, 0},
    {4, 0},
    {4, 0},
}};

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
// A step holds and then fades its picture, 0.7 + 0.3 = 1 second in all, so the five steps take
// about 5 seconds.
constexpr float kStepHold = 0.7f;
constexpr float kStepFade = 0.3f;

} // namespace

void MiniTipsLayer::loadPictures(int index)
{
    loadLayout(kLayout);
    SpriteFrameCache::get().preloadSheet(kSheet);
    // A picture that is already cached as a frame needs no loading. Otherwise the frame is made
    // just for the loading, and the result is dropped.
    if (!SpriteFrameCache::get().has(kTipsPictures.at(index)))
        SpriteFrame::create(kTipsPictures.at(index));
}

bool MiniTipsLayer::init(int index)
{
    if (!initWithFC(kLayout) || !SpriteFrameCache::get().addSheet(kSheet))
        return false;
    tipsBox = findUIChildByName("box_tips");
    tipsIcon = findUIChildByName("icon_animal");
    // The opening animation runs on these two without checking them again, so the layer cannot do
    // without them. The picture and the sign below are optional.
    if (!tipsBox || !tipsIcon)
        return false;

    gameIndex = index;
    setTouchBegan(std::bind_front(&MiniTipsLayer::onTipsTouchBegan, this));
    setText("text_tips", MINI_TIPS_TEXT.at(index));
    if (auto* picture = find<ImageView>("picture_tips"))
        picture->setPicture(kTipsPictures.at(index));
    if (Widget* sign = findUIChildByName("sign_play"))
        sign->run(forever(scaleAndBack(kPulseSeconds, kPulseScale)));
    // Both start at nothing, since `playEnterAnim` and `onIconShown` grow them to full size.
    tipsBox->setScale(0);
    tipsIcon->setScale(0);
    return true;
}

void MiniTipsLayer::onEnterTransitionFinished()
{
    CoverLayer::onEnterTransitionFinished();
    // The flag lets the animation run once, even if the layer enters a scene again.
    if (!std::exchange(enterAnimPlayed, true))
        playEnterAnim();
}

void MiniTipsLayer::playEnterAnim()
{
    playSound(sounds::kPopupOpen);
    // The lines start as soon as the box has grown, and a voice still to be decoded then would hold that frame up.
    for (const char* path : MINI_TIPS_VOICE.at(gameIndex)) {
        if (*path)
            AudioHelper::getInstance()->preloadSound(path);
    }
    tipsIcon->run(sequence(scaleTo(kGrowSeconds, 1, ease::sineOut), call([this] { onIconShown(); })));
}

void MiniTipsLayer::onIconShown()
{
    tipsBox->run(sequence(scaleTo(kGrowSeconds, 1, ease::sineOut), call([this] { onBoxShown(); })));
}

void MiniTipsLayer::onBoxShown()
{
    // Until now `onTipsTouchBegan` has swallowed taps without effect, so the countdown cannot
    // begin while the box is still growing.
    tapEnabled = true;
    playSounds();
    // A tap starts the countdown at once, and its sounds are decoded while the tips are read.
    for (const CountDownStep& step : kCountDown)
        AudioHelper::getInstance()->preloadSound(step.sound);
}

void MiniTipsLayer::playSounds()
{
    // The sorting game gets two lines, the second 7 seconds after the start of the first. The mole
    // game gets one with a wait of 3; its empty second line is dropped together with the 4.
    std::vector<_SoundEffect> lines;
    for (std::size_t line = 0; line < MINI_TIPS_VOICE.at(gameIndex).size(); ++line) {
        // A line left out takes its wait with it.
        if (const std::string path = MINI_TIPS_VOICE[gameIndex][line]; !path.empty())
            lines.push_back({path, MINI_TIPS_VOICE_WAIT[gameIndex][line]});
    }
    AudioHelper::getInstance()->playSounds(lines);
}

bool MiniTipsLayer::onTipsTouchBegan(const Touch&)
{
    // Reading and clearing the flag in one go keeps a second tap from starting another countdown.
    // The touch is taken either way.
    if (!std::exchange(tapEnabled, false))
        return true;
    uiRoot->setVisible(false);
    getBgLayer()->removeAllChildren();
    // The spoken lines may still be running. They must be silenced before `countDown`, as stopping
    // all sound afterwards would cut off its first beep.
    AudioHelper::getInstance()->stopAllSound();
    countDown();
    return true;
}

void MiniTipsLayer::countDown()
{
    // The counter has moved past the last step, whose picture has had its full time by now.
    if (countDownStep == kCountDown.size()) {
        closeCoverLayer();
        return;
    }
    const CountDownStep& step = kCountDown[countDownStep++];
    playSound(step.sound);
    // A picture that cannot be made is left out; the sound and the timer carry the countdown on.
    if (Sprite* picture = Sprite::createWithFrame(step.frame)) {
        picture->setPosition(VisibleRect::center());
        picture->run(sequence(delay(kStepHold), fadeOut(kStepFade), removeSelf()));
        addToUILayer(picture);
    }
    // Waits as long as the picture lasts, so that the next one appears when this one has gone.
    runAfter(kStepHold + kStepFade, [this] { countDown(); });
}
