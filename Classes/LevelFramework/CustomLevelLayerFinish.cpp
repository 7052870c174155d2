/*
 * Takes a step of a level from its buttons through the finish popup to the next step or the map.
 * setGameFinish closes a latch and, after a delay, opens the popup; closing the popup opens the
 * latch again and replays a completion that came in meanwhile. If the popup cannot be made, the
 * step goes straight to skip. stopPlay silences a step, and handOverTo puts the next one into the
 * scene.
 */
#include "LevelFramework/CustomLevelLayer.h"
#include "Navigation.h"

#include "AudioHelper.h"
#include "LevelFramework/AchievementLayer.h"
#include "LevelFramework/FinishLayer.h"
#include "SavedGame.h"
#include "Sounds.h"
#include "ZOrder.h"
#include "engine/scene/Scene.h"
#include "libs/vrk_extends/KWFireworks.h"
#include "libs/vrk_extends/KWPopups.h"
#include "tools/ToolManager.h"
#include "tools/ToolPageControl.h"

using namespace engine;
using namespace namespaceKW;

namespace {

constexpr auto kQuestionLayout = "UI/levelpopup_textyesorno.ExportJson";
constexpr auto kMapQuestion = "Are you sure you want to return to the map? Your current progress will be lost.";
constexpr auto kSkipQuestion = "You have not used all of the tools! Are you sure you want to skip current level?";
constexpr auto kStepDoneSound = "Sounds/Public/alldone.mp3";

// Visits a node before its children. The function must leave the child lists alone, since the loop
// is still walking them.
void forEachNode(Node& node, void (*function)(Node&))
{
    function(node);
    for (Node* child : node.getChildren())
        forEachNode(*child, function);
}

void dropArmatureHandlers(Node& node)
{
    if (auto* armature = dynamic_cast<Armature*>(&node)) {
        armature->onMovementEvent(nullptr);
        armature->onFrameEvent(nullptr);
    }
}

} // namespace

// The buttons

void CustomLevelLayer::uiButtonCallback(Widget* sender, TouchEvent event)
{
    if (event == TouchEvent::Began)
        playSound(sounds::kButton);
    if (event != TouchEvent::Ended)
        return;

    const std::string& name = sender->getName();
    if (name == "btn_map")
        confirmMap();
    else if (name == "btn_skip")
        confirmSkip([this] { setGameFinish(true); });
    else if (name == "icon_achievement")
        addChild(AchievementLayer::create(this), zorder::kPopup);
}

// Returns null when the popup cannot be made, and then `onYes` never runs. The sound plays
// whichever button is reported, but btn_yes alone acts.
KWPopups* CustomLevelLayer::confirm(const std::string& question, std::function<void()> onYes)
{
    KWPopups* popup = KWPopups::create(kQuestionLayout, [onYes = std::move(onYes)](const Widget* button) {
        playSound(sounds::kButton);
        if (button->getName() == "btn_yes")
            onYes();
    });
    if (popup) {
        popup->setText("text", question);
        addChild(popup, zorder::kPopup);
    }
    return popup;
}

void CustomLevelLayer::confirmMap()
{
    if (KWPopups* popup = confirm(kMapQuestion, [] { navigation::backToMap(); }))
        popup->setWidgetVisible("text_2", false);
}

KWPopups* CustomLevelLayer::confirmSkip(std::function<void()> onYes)
{
    KWPopups* popup = confirm(kSkipQuestion, std::move(onYes));
    if (popup)
        popup->setWidgetVisible("text_1", false);
    return popup;
}

bool CustomLevelLayer::isPopupOpen() const
{
    // The latch counts as an open popup, so the answer is already true during the delay before the
    // finish popup appears.
    const auto isPopup = [](const Node* child) { return child->getZOrder() == zorder::kPopup; };
    return finishedLatch || std::ranges::any_of(getChildren(), isPopup);
}

// The finish popup

void CustomLevelLayer::finishGame()
{
    if (uiRoot)
        uiRoot->setEnabled(false);
}

// Say the player skips, and the last tool is completed before the popup is closed: the skip has
// set the latch and left `finished` false, so the completion's delay and order are stored. A
// second skip, or a completion after a real one, is dropped.
void CustomLevelLayer::setGameFinish(bool skipped, float delay, bool inOrder)
{
    if (std::exchange(finishedLatch, true)) {
        // No tool is left by now, so a completion that was dropped here could never come again.
        if (!skipped && !finished)
            keptCompletion = Completion{delay, inOrder};
        return;
    }

    // A skip leaves the buttons enabled and plays no sound, since its popup can be closed to play
    // on.
    finished = !skipped;
    if (finished) {
        finishGame();
        playSound(kStepDoneSound);
    }
    // The popup's pictures are decoded while it is on its way, so that the frame that opens it need not wait.
    runAfter(delay, [=, this, pictures = FinishLayer::preloadPictures()] { openFinishPopup(inOrder); });
}

void CustomLevelLayer::openFinishPopup(bool inOrder)
{
    FinishLayer* popup = FinishLayer::create(this, inOrder);
    if (!popup)
        return skip();
    popup->setCloseCallback([this](CoverLayer*) { onFinishPopupClosed(); });
    addChild(popup, zorder::kPopup);
}

void CustomLevelLayer::onFinishPopupClosed()
{
    // The latch has to open first; otherwise setGameFinish would just store the completion again.
    finishedLatch = false;
    resumeGame();
    if (const auto completion = std::exchange(keptCompletion, std::nullopt))
        setGameFinish(false, completion->delay, completion->inOrder);
}

// Leaving

void CustomLevelLayer::skip()
{
    stopPlay();
}

void CustomLevelLayer::stopPlay()
{
    ToolManager::getInstance()->clear(true);
    // Walks a copy of the list, because removing a child changes the original.
    for (Node* child : std::vector(getChildren())) {
        if (child->getZOrder() >= zorder::kGuide)
            child->removeFromParent();
    }
    // The buttons of a level's last step stay in view, dead, until the map takes over; another step's give way to the
    // next one's.
    if (uiRoot) {
        uiRoot->setEnabled(false);
        uiRoot->setVisible(isLastScene());
    }
    dismissIndicator();
    resetToolsLayer();

    stopSubtree();
    forEachNode(*this, [](Node& node) { node.removeAllListeners(); });
    // The patient belongs to the first step, but reports to this one.
    forEachNode(getParent() ? *getParent() : *this, dropArmatureHandlers);
    AudioHelper::getInstance()->stopAllSound();
}

// Without a next step the map opens and the tools stay as they are. Otherwise this step must be in
// a scene, and its strip pointer is nulled, so that showNextPage does nothing from then on.
void CustomLevelLayer::handOverTo(CustomLevelLayer* next)
{
    if (!next)
        return navigation::backToMap();

    clearTool();
    if (toolPageControl)
        std::exchange(toolPageControl, nullptr)->removeFromParent();
    toolPlate->setVisible(false);
    getScene()->addChild(next);
}

void CustomLevelLayer::celebrate()
{
    // The index counts from 0 and the record from 1: index 2 is saved as 3.
    SavedGame::recordFinishedLevel(getCurrentLevelIndex() + 1);
    // Without fireworks the fanfare is left out too, but the level-done sound still plays.
    if (KWFireworks* fireworks = KWFireworks::createFinish()) {
        addChild(fireworks, zorder::kFireworks);
        playSound(sounds::kFanfare);
    }
    playSound(sounds::kLevelDone);
}

void CustomLevelLayer::returnToMapAfter(float seconds)
{
    runAfter(seconds, [] { navigation::backToMap(); });
}
