/*
 * Builds the title screen in init, then opens it up in timed steps: the logo's intro runs first,
 * the play button grows in after a delay, and the layout's buttons and the one for more games
 * appear when that growth ends. The play button has its own touch handler, which leads to the
 * story, while the layout's buttons arrive through uiButtonCallback. That callback and the back
 * key share clickLocked, so that one action holds off the next. The first run also writes the
 * starting values of the save here.
 */
#include "FrontEnd/HomeScene.h"

#include "AdapterScreen.h"
#include "AudioHelper.h"
#include "CrossApi.h"
#include "EncodedStorage.h"
#include "EventHelper.h"
#include "FrontEnd/ShopScene.h"
#include "FrontEnd/StoryScene.h"
#include "Sounds.h"
#include "StoredKeys.h"
#include "ZOrder.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/audio/Audio.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Layout.h"
#include "libs/vrk_extends/KWPopups.h"
#include "services/AdsManager.h"
#include "services/Analytics.h"
#include "services/QDRInternalLibManager.h"
#include "services/QDRMoreGameButton.h"
#include "services/QDRMoreGameManager.h"

using namespace engine;

namespace {

constexpr auto kLayout = "UI/home.ExportJson";
constexpr auto kExitDialog = "UI/levelpopup_textyesorno.ExportJson";
constexpr auto kExitQuestion = "Are you sure you want to exit the game?";

constexpr auto kLogoFile = "HomeScene/home_logo/home_logo.ExportJson";
constexpr auto kLogoSound = "Sounds/StartPage/home_logo.mp3";
constexpr auto kLogoIntro = "Animation1";
constexpr int kLogoIdle = 1;
constexpr int kLogoZ = 52;
constexpr float kLogoIntroSpeed = 0.4f;
constexpr float kLogoSoundDelay = 2;

constexpr auto kPlayPicture = "HomeScene/homepageplay_button.png";
constexpr auto kPlaySparkle = "HomeScene/play_sparkle.plist";
constexpr auto kPlaySound = "Sounds/StartPage/play.mp3";
constexpr Vec2 kPlayPosition{410, 530};
constexpr int kPlayZ = 51;
// With the growth of half a second, the button reaches full size 3.5 seconds after its sequence
// starts, and the layout's buttons show at that moment.
constexpr float kPlayDelay = 3;
constexpr float kPlayGrowth = 0.5f;
constexpr float kPulseScale = 1.2f;
constexpr float kPulse = 1;
constexpr float kStoryDelay = 1;
constexpr float kStoryFade = 0.5f;

constexpr Vec2 kMoreGamesMargin{25, 100};
constexpr int kMoreGamesZ = 100;

constexpr float kPromotionDelay = 1.5f;
constexpr float kClickLock = 0.5f;
constexpr int kFirstGems = 20000;

/// The pictures of the exit question, which are those of most questions in the game. A question is drawn in the frame
/// that asks it, and its panel takes milliseconds to decode, so they stay decoded from the first home screen on.
struct QuestionPictures {
    std::vector<Ref<Texture>> textures;
};

// Runs for each home screen but decodes only while the service's list is empty. The layout built
// inside loadDuring is wanted for the pictures it pulls in, not for itself.
void keepQuestionPictures()
{
    std::vector<Ref<Texture>>& kept = service<QuestionPictures>().textures;
    if (kept.empty())
        kept = TextureCache::get().loadDuring([] { loadLayout(kExitDialog); });
}

} // namespace

// Only a head start: addLogo asks for the same armature file again, so a home screen reached
// without this call still gets its logo.
void HomeScene::preload()
{
    ArmatureLibrary::get().load(kLogoFile);
    for (const char* sound : {kLogoSound, kPlaySound})
        Audio::get().preloadEffect(sound);
}

HomeScene::~HomeScene()
{
    ArmatureLibrary::get().drop(kLogoFile);
}

// Each step in the condition must succeed, or the screen is not made. findLayoutButtons has to
// pass before showLayoutButtons, which uses the pointers unchecked.
bool HomeScene::init()
{
    if (!initWithFile(kLayout) || !findLayoutButtons() || !addPlayButton() || !addLogo())
        return false;

    showLayoutButtons(false);
    keepQuestionPictures();
    initDefaultData();
    runAfter(kLogoSoundDelay, [] { playSound(kLogoSound); });
    setBackFunc([this] { return onAndroidBackKey(); });
    return true;
}

// The marker under kFirstRun tells later runs to leave the save alone; without it, each home
// screen would set the gems back to 20000.
void HomeScene::initDefaultData()
{
    if (!getEncodedStringForKey(storedKeys::kFirstRun, "").empty())
        return;
    // In one save, so that a run that is killed meanwhile cannot lose the gems for good.
    const Settings::Batch batch;
    setEncodedIntegerForKey(storedKeys::kSecondCounter, 0);
    setEncodedIntegerForKey(storedKeys::kGemBalance, kFirstGems);
    setEncodedStringForKey(storedKeys::kFirstRun, storedKeys::kMarker);
}

bool HomeScene::findLayoutButtons()
{
    shopButton = find<Button>("btn_shop");
    privacyButton = find<Button>("btn_privacy");
    rateUsButton = find<Button>("btn_rateus");
    return shopButton && privacyButton && rateUsButton;
}

// The button starts at scale 0 and its sequence does the rest. The pulse waits for the growth to
// end, since both change the same scale.
bool HomeScene::addPlayButton()
{
    playButton = Button::create(kPlayPicture);
    if (!playButton)
        return false;

    playButton->setName("btn_play");
    playButton->setPosition(designPoint(kPlayPosition));
    playButton->setScale(0);
    playButton->onTouch = [this](Widget*, TouchEvent event) {
        if (event == TouchEvent::Ended)
            startStory();
    };
    playButton->run(sequence(delay(kPlayDelay), scaleTo(kPlayGrowth, 1), call([this] {
                                 showLayoutButtons(true);
                                 addMoreGamesButton();
                                 playPlayBtnAnim();
                             })));
    addToUILayer(playButton, kPlayZ);
    return true;
}

bool HomeScene::addLogo()
{
    // The armature is created by name, which works only once its file has been loaded.
    Armature* logo = ArmatureLibrary::get().load(kLogoFile) ? Armature::create("home_logo") : nullptr;
    if (!logo)
        return false;

    logo->setPosition(designCenter());
    logo->setSpeed(kLogoIntroSpeed);
    logo->play(kLogoIntro, Loop::Once);
    // The name test limits the switch to the end of the intro. The slow speed was meant for the
    // intro alone, so the idle movement is put back to 1.
    logo->onComplete([logo](const std::string& movement) {
        if (movement != kLogoIntro)
            return;
        logo->play(kLogoIdle);
        logo->setSpeed(1);
    });
    addToContentLayer(logo, kLogoZ);
    return true;
}

void HomeScene::showLayoutButtons(bool visible)
{
    for (Button* button : {shopButton, privacyButton, rateUsButton})
        button->setVisible(visible);
}

void HomeScene::addMoreGamesButton()
{
    QDRMoreGameButton* button = QDRMoreGameButton::create();
    // The distance from the corner to the button's middle: a button of 100 by 80 gives (50 + 25,
    // 40 + 100), so 75 from the right and 140 from the bottom.
    const Vec2 fromCorner = button->getButtonSize().center() + kMoreGamesMargin;
    _G_SetPosition(button, fromCorner.x, fromCorner.y, BORDER_RIGHT, BORDER_BOTTOM);
    button->setClickCall(clickedMoreGameButton);
    addChild(button, kMoreGamesZ);
}

void HomeScene::clickedMoreGameButton()
{
    QDRMoreGameManager::getInstance()->show();
}

void HomeScene::playPlayBtnAnim()
{
    playButton->run(forever(scaleAndBack(kPulse, kPulseScale)));
}

void HomeScene::onEnter()
{
    KWWidgetLayer::onEnter();
    AudioHelper::getInstance()->playMusic(sounds::kHomeMusic);
    AdsManager::getInstance()->removeAds(ADS_TYPE_BANNER);
    EventHelper::sendEvent(EVENT_TYPE_HOME);
    runAfter(kPromotionDelay, [] { AdsManager::getInstance()->showAds(ADS_TYPE_CROSSPROMO); });
    // A lock left over from the last time the screen was on show ends here.
    clickLocked = false;
}

// Disabling the play button keeps a second tap from queueing another change of scene during the
// one-second wait. The wait leaves time for the sound and the sparkle, and follows the story's
// preload.
void HomeScene::startStory()
{
    for (Button* button : {shopButton, playButton, rateUsButton})
        button->setEnabled(false);
    playSound(kPlaySound);
    StoryScene::preload();

    if (ParticleSystem* sparkle = ParticleSystem::create(kPlaySparkle)) {
        sparkle->setPosition(_G_GetCenterOfNode(playButton));
        sparkle->setRemoveWhenFinished(true);
        playButton->addChild(sparkle);
    }
    playButton->runAfter(kStoryDelay, [] {
        // Without its first page the story is passed over, as it is when a later page is missing.
        if (Scene* story = StoryScene::createScene())
            Director::get().replaceScene(story, kStoryFade);
        else
            StoryScene::backToMapScene();
    });
}

void HomeScene::uiButtonCallback(Widget* sender, TouchEvent event)
{
    if (event != TouchEvent::Ended || clickLocked)
        return;
    clickLocked = true;
    // The lock falls by itself after half a second, so actions that report no end, such as the
    // privacy page, need not release it.
    runAfter(kClickLock, [this] { clickLocked = false; });

    if (sender == shopButton)
        openShop();
    else if (sender == privacyButton)
        CrossApi::showPrivacyPage();
    else if (sender == rateUsButton)
        QDRInternalLibManager::getInstance()->rateUs();
}

void HomeScene::openShop()
{
    playSound(sounds::kButton);
    if (ShopScene* shop = ShopScene::create()) {
        // Closing the shop releases the lock at once, even before the timer has run out.
        shop->setCloseCallback([this](ShopScene*) { clickLocked = false; });
        addChild(shop, zorder::kPopup);
    }
}

// This lock has no timer: it lasts until the question is answered, so pressing back again cannot
// stack a second question on the first. A press that is held off still returns true, like one that
// is acted on.
bool HomeScene::onAndroidBackKey()
{
    if (clickLocked)
        return true;
    clickLocked = true;

    const auto answer = [this](Widget* button) { answerExitDialog(button->getName() == "btn_yes"); };
    if (auto* dialog = namespaceKW::KWPopups::create(kExitDialog, answer)) {
        dialog->setText("text", kExitQuestion);
        dialog->setWidgetVisible("text_1", false);
        addChild(dialog, zorder::kPopup);
    }
    return true;
}

void HomeScene::answerExitDialog(bool leaves)
{
    playSound(sounds::kButton);
    // Released for either answer, so that the screen works again after a "no".
    clickLocked = false;
    if (leaves) {
        Analytics::getInstance()->endSession();
        Director::get().quit();
    }
}
