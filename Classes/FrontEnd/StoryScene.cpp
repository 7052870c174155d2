#include "FrontEnd/StoryScene.h"

#include "AdapterScreen.h"
#include "AudioHelper.h"
#include "EventHelper.h"
#include "FrontEnd/MapScene.h"
#include "Sounds.h"
#include "engine/armature/Armature.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"

#include <array>

using namespace engine;

namespace {

struct Page {
    const char* text;
    float seconds;
};

constexpr std::array<Page, 4> kPages{{
    {"One day, a violent storm hits a ship.  A handsome prince falls into the sea. ", 6},
    {"A mermaid princess saves the prince from drowning, and delivers him unconscious to the beach.", 6},
    {"The prince never saw the mermaid princess.  He can't remember who saved his life. ", 6},
    {"The mermaid princess falls in love with the prince, and longing for become a human. Doctor, can you help her?",
     7},
}};

constexpr auto kLayout = "UI/story.ExportJson";
constexpr float kFade = 0.5f;

} // namespace

StoryScene::~StoryScene()
{
    ArmatureLibrary::get().drop(armatureFile);
}

void StoryScene::backToMapScene()
{
    Director::get().replaceScene(MapScene::createScene(ADS_TYPE_CROSSPROMO, false), kFade);
}

bool StoryScene::initLayer(int pageIndex)
{
    page = pageIndex;
    if (!initWithFile(kLayout) || !startAnimation())
        return false;

    setText("text", kPages[page].text);
    runAfter(kPages[page].seconds, [this] { changeScene(); });
    return true;
}

bool StoryScene::startAnimation()
{
    const std::string name = format("story%d", page + 1);
    armatureFile = "story/" + name + "/" + name + ".ExportJson";
    Armature* picture = ArmatureLibrary::get().load(armatureFile) ? Armature::create(name) : nullptr;
    if (!picture)
        return false;

    picture->setPosition(designCenter());
    picture->play(0);
    addToBgLayer(picture);
    return true;
}

void StoryScene::onEnter()
{
    KWWidgetLayer::onEnter();
    playSound(format("Sounds/story/story%d.mp3", page + 1));
    if (page == 0)
        EventHelper::sendEvent(EVENT_TYPE_INTRO);
}

void StoryScene::uiButtonCallback(Widget* sender, TouchEvent event)
{
    if (event != TouchEvent::Ended || sender->getName() != "btn_skip" || isChanging)
        return;
    sender->setEnabled(false);
    changeScene();
    // Turning the page silences everything, so the click comes after it.
    playSound(sounds::kButton);
}

void StoryScene::changeScene()
{
    AudioHelper::getInstance()->stopAllSound();
    isChanging = true;
    stopAllActions();

    if (page + 1 < std::ssize(kPages))
        Director::get().replaceScene(createScene(page + 1), kFade);
    else
        backToMapScene();
}
