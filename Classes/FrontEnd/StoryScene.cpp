/*
 * Runs the story as a chain of scenes, one per page. A page sets its text and armature, starts the
 * animation, readies the voice of the page after it and sets a timer. The timer and the skip
 * button both end in changeScene, which makes the scene of the next page or, after the last, goes
 * to the map.
 */
#include "FrontEnd/StoryScene.h"

#include "AdapterScreen.h"
#include "AudioHelper.h"
#include "EventHelper.h"
#include "FrontEnd/MapScene.h"
#include "Navigation.h"
#include "Sounds.h"
#include "engine/armature/Armature.h"
#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"

#include <array>

using namespace engine;

namespace {

constexpr std::array pageTexts{
    "One day, a violent storm hits a ship.  A handsome prince falls into the sea. ",
    "A mermaid princess saves the prince from drowning, and delivers him unconscious to the beach.",
    "The prince never saw the mermaid princess.  He can't remember who saved his life. ",
    "The mermaid princess falls in love with the prince, and longing for become a human. Doctor, can you help her?",
};
// With four texts this is 3, so pages 0 to 2 stay for 6 seconds and page 3 for 7.
constexpr int kLastPage = pageTexts.size() - 1;
constexpr float kPageSeconds = 6;
constexpr float kLastPageSeconds = 7;

constexpr auto kLayout = "UI/story.ExportJson";
constexpr auto kVoice = "Sounds/story/story%d.mp3";
constexpr float kFade = 0.5f;

} // namespace

StoryScene::~StoryScene()
{
    // Each page loads an armature file of its own, so the file can go with the page.
    ArmatureLibrary::get().drop(armatureFile);
}

void StoryScene::backToMapScene()
{
    Director::get().replaceScene(MapScene::createScene(ADS_TYPE_CROSSPROMO, false), kFade);
}

void navigation::backToMap()
{
    StoryScene::backToMapScene();
}

void StoryScene::preload(int page)
{
    // Pages count from 0 but the files from 1: page 0 speaks story1.mp3.
    Audio::get().preloadEffect(format(kVoice, page + 1));
}

bool StoryScene::initLayer(int page)
{
    // Set first, since initUI and startAnimation choose the text, the files and the duration by
    // it.
    m_pCurrentLayer = page;
    if (!initWithFile(kLayout) || !initUI())
        return false;
    startAnimation();
    return true;
}

bool StoryScene::initUI()
{
    setText("text", pageTexts[m_pCurrentLayer]);

    const std::string name = format("story%d", m_pCurrentLayer + 1);
    armatureFile = "story/" + name + "/" + name + ".ExportJson";
    pageArmature = ArmatureLibrary::get().load(armatureFile) ? Armature::create(name) : nullptr;
    // Without its armature the page is not created, and the page before it then goes to the map
    // instead.
    if (!pageArmature)
        return false;
    pageArmature->setPosition(designCenter());
    addToBgLayer(pageArmature);
    return true;
}

void StoryScene::startAnimation()
{
    pageArmature->play(0);
    if (m_pCurrentLayer < kLastPage)
        preload(m_pCurrentLayer + 1);
    runAfter(m_pCurrentLayer == kLastPage ? kLastPageSeconds : kPageSeconds, [this] { changeScene(); });
}

void StoryScene::onEnter()
{
    KWWidgetLayer::onEnter();
    playSound(format(kVoice, m_pCurrentLayer + 1));
    if (m_pCurrentLayer == 0)
        EventHelper::sendEvent(EVENT_TYPE_INTRO);
}

void StoryScene::uiButtonCallback(Widget* sender, TouchEvent event)
{
    // The page may stay on screen during the fade, and a second release must not turn it again.
    if (event != TouchEvent::Ended || sender->getName() != "btn_skip" || isChanging)
        return;
    sender->setEnabled(false);
    changeScene();
    // Turning the page silences everything, so the click comes after it.
    playSound(sounds::kButton);
}

void StoryScene::changeScene()
{
    // Silence comes first, so that it cannot cut off the voice that the next page starts on
    // entering.
    AudioHelper::getInstance()->stopAllSound();
    isChanging = true;
    stopAllActions();

    // A page that cannot be made ends the story too: this one has no way on any more.
    if (Scene* next = m_pCurrentLayer < kLastPage ? createScene(m_pCurrentLayer + 1) : nullptr)
        Director::get().replaceScene(next, kFade);
    else
        backToMapScene();
}
