/*
 * Builds the strip of tools and decides whose turn it is. initToolStrip fills toolList and sets
 * the first tool pulsing. setToolDone succeeds once a tool has no target rectangles left;
 * finishTool then lights the next tool and scrolls the strip, while finishLastTool ends the step.
 * currentToolIndex follows the turn and doneToolCount the completed tools, so a skipped tool moves
 * just the first of them.
 */
#include "LevelFramework/CustomLevelLayer.h"

#include "AudioHelper.h"
#include "Sounds.h"
#include "ZOrder.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "layers/VisibleRect.h"
#include "tools/ToolManager.h"
#include "tools/ToolPageControl.h"

using namespace engine;

namespace {

constexpr int kToolManagerZ = 1;
constexpr float kPageSeconds = 0.4f;

constexpr int kPulseTag = 1952;
constexpr float kPulseSeconds = 0.3f;
constexpr float kPulseScale = 1.2f;

constexpr auto kNextToolSparkle = "Levels/particles/tool.plist";
constexpr int kNextToolSparkleZ = 40;
constexpr auto kListSparkle = "Levels/particles/list.plist";
constexpr float kWobbleSeconds = 0.1f;
constexpr float kWobbleDegrees = 15;

void startPulse(KWTool* tool)
{
    tool->run(forever(scaleAndBack(kPulseSeconds, kPulseScale)), kPulseTag);
}

void addSparkle(Node* node, const char* file, int z)
{
    ParticleSystem* sparkle = ParticleSystem::create(file);
    if (!sparkle)
        return;
    sparkle->setName("particle_animation");
    sparkle->setPosition(node->getContentSize().center());
    sparkle->setRemoveWhenFinished(true);
    node->addChild(sparkle, z);
}

} // namespace

// The strip

bool CustomLevelLayer::initToolStrip(const StripLayout& layout)
{
    ToolManager* manager = ToolManager::getInstance();
    manager->clear(true);
    manager->registerManager(this, kToolManagerZ);
    // Has to be set before the strip is created, and has to make KWTool objects, because the
    // static_cast in the loop below relies on that type.
    manager->toolFactory = [](const ToolRow& row) {
        return KWTool::create(row.defaultImage, row.selectImage, row.useImage);
    };

    const Vec2 middle = VisibleRect::bottom();
    toolPageControl = ToolPageControl::create(layout.table, layout.height, middle + layout.start, layout.spacing);
    if (!toolPageControl)
        return false;
    toolPageControl->setAnchor(anchor::kBottom);
    toolPageControl->setPosition(middle + Vec2{0, layout.y});
    toolPageControl->setCanDrag(false);
    addToContentLayer(toolPageControl, zorder::kToolStrip);

    int realTools = 0;
    for (Tool* tool : toolPageControl->tools) {
        // The list grows by one in each round, so its size is the row's number, provided that it
        // was empty at the start.
        const int row = static_cast<int>(toolList.size());
        // Moves the tool left by its anchor's share of the width: from x 200, with an anchor of
        // 0.5 and a width of 80, to 160.
        if (row < layout.anchoredRows)
            tool->setPositionX(tool->getPosition().x - tool->getAnchor().x * tool->getContentSize().width);
        // For a tool, a thing that is no tool and another tool, the numbers are 0, -1 and 1 when
        // only tools are numbered, and 0, 1 and 2 otherwise.
        if (!layout.numbersOnlyTools)
            initToolDelegate(static_cast<KWTool*>(tool), row);
        else
            initToolDelegate(static_cast<KWTool*>(tool), tool->getIsTool() ? realTools++ : -1);
    }
    return true;
}

void CustomLevelLayer::initToolDelegate(KWTool* tool, int index)
{
    if (toolList.empty())
        startPulse(tool);
    toolList.emplace_back(tool);
    tool->setToolTypeIdx(index);
}

void CustomLevelLayer::bindTools(const Armature* armature)
{
    for (KWTool* tool : toolList)
        tool->bindArmature(armature);
}

KWTool* CustomLevelLayer::getToolByName(std::string_view name) const
{
    const auto found = std::ranges::find_if(toolList, [name](const KWTool* tool) { return tool->getName() == name; });
    return found == toolList.end() ? nullptr : found->get();
}

// On the first page the index is 0, so page 2 is asked for. Without a strip, `arrived` is not
// called.
void CustomLevelLayer::showNextPage(std::function<void(int)> arrived)
{
    // The strip tells its page counted from 0, and is asked for one counted from 1.
    if (toolPageControl)
        toolPageControl->scrollToPage(toolPageControl->getCurPageIndex() + 2, kPageSeconds, std::move(arrived));
}

void CustomLevelLayer::clearTool()
{
    for (KWTool* tool : toolList)
        tool->removeFromParent();
    toolList.clear();
    // The index points into the list, so it has to go back with it.
    currentToolIndex = 0;
}

// Handling a tool

void CustomLevelLayer::onToolDown(KWTool* tool, Vec2)
{
    stopPulse(tool);
    for (const auto& [name, rect] : tool->getTargetRects())
        showIndicator(rect);
}

void CustomLevelLayer::onToolUp(KWTool* tool, Vec2)
{
    // This ends a pulse as well, at whatever size it has reached, so the scale is set back after
    // it.
    tool->stopAllActions();
    tool->setScale(1);
    dismissIndicator();
    AudioHelper::getInstance()->stopLoopSound();
}

void CustomLevelLayer::endToolUse(KWTool* tool)
{
    onToolUp(tool, {});
    tool->setVisible(false);
    ToolManager::getInstance()->toolExitUse();
}

void CustomLevelLayer::stopPulse(KWTool* tool)
{
    // Stops the pulse by its tag and leaves the tool's other actions running, unlike onToolUp.
    tool->stopAction(kPulseTag);
    tool->setScale(1);
}

// Whose turn it is

void CustomLevelLayer::switchTool()
{
    // The index moves on even past the last tool: with three tools, 2 becomes 3, nothing lights
    // up, and skipCurrentTool then returns at once.
    if (++currentToolIndex >= std::ssize(toolList))
        return;
    KWTool* tool = toolList[currentToolIndex];
    tool->setEnable(true);
    tool->lightUp();
    playSound(sounds::kDone);
    addTurnSparkle(tool);
    startPulse(tool);
}

void CustomLevelLayer::addTurnSparkle(Node* node)
{
    addSparkle(node, kNextToolSparkle, kNextToolSparkleZ);
}

void CustomLevelLayer::skipCurrentTool()
{
    if (currentToolIndex >= std::ssize(toolList))
        return;
    toolList[currentToolIndex]->setEnable(false);
    stopPulse(toolList[currentToolIndex]);
    switchTool();
}

// Counting

bool CustomLevelLayer::setToolDone(KWTool* tool)
{
    // A tool that has no rectangle passes at its first call. Every pass raises doneToolCount, so a
    // tool should pass here just once.
    if (tool->getBoneRectCount() > 0)
        return false;
    tool->setEnable(false);
    stopPulse(tool);
    ToolManager::getInstance()->toolExitUse();
    dismissIndicator();
    ++doneToolCount;
    return true;
}

bool CustomLevelLayer::setToolDoneWithoutImage(KWTool* tool, bool next)
{
    if (!setToolDone(tool))
        return false;
    if (next)
        switchTool();
    wobbleListIcon();
    return true;
}

bool CustomLevelLayer::finishTool(KWTool* tool)
{
    const bool done = setToolDoneWithoutImage(tool, true);
    if (done)
        showNextPage();
    return done;
}

bool CustomLevelLayer::finishLastTool(KWTool* tool, float delay)
{
    const bool done = setToolDoneWithoutImage(tool, false);
    if (done)
        setGameFinish(false, delay);
    return done;
}

bool CustomLevelLayer::isToolDone(int index, bool inOrder) const
{
    // By count, a doneToolCount of 3 means that 0, 1 and 2 are done. Otherwise the tool's own flag
    // decides, and an index beyond the flags is not done.
    return inOrder ? index < doneToolCount : index < std::ssize(toolDone) && toolDone[index];
}

void CustomLevelLayer::wobbleListIcon()
{
    Node* icon = findUIChildByName("icon_achievement");
    if (!icon)
        return;
    // A wobble cut short would leave the icon tilted, so it is set upright before the next one
    // starts.
    icon->stopAllActions();
    icon->setRotation(0);
    icon->run(sequence(rotateAndBack(kWobbleSeconds, -kWobbleDegrees), rotateAndBack(kWobbleSeconds, kWobbleDegrees)));
    addSparkle(icon, kListSparkle, 0);
}
