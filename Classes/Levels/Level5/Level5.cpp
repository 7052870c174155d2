/*
 * Builds the make-up level and keeps track of which of its six tasks are done. toolList is
 * addressed by row, with the first five rows standing for one task each and the eight lipsticks
 * sharing the sixth, so the table's order and length must match the Makeup enum. A swipe switches
 * the first five tools and the palette off, and scrollEnd brings them back. The done button, and
 * the skip button once confirmed, both end in finish, which hides the items box until resumeGame
 * shows it again.
 */
#include "Levels/Level5/Level5.h"

#include "AdapterScreen.h"
#include "AudioHelper.h"
#include "Sounds.h"
#include "ZOrder.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "layers/VisibleRect.h"
#include "libs/vrk_extends/KWPopups.h"
#include "libs/vrk_extends/KWTouchableSprite.h"
#include "tools/ToolManager.h"
#include "tools/ToolPageControl.h"

using namespace engine;
using namespace namespaceKW;

namespace {

constexpr auto kBackground = "Levels/Level5/level5_BG.jpg";
constexpr auto kSheet = "Levels/Level5/level5_images1.plist";
constexpr auto kArmatureFile = "Levels/Level5/level_5/level_5.ExportJson";
constexpr Vec2 kModelPosition{320, 570};

constexpr auto kTable = "Levels/Level5/level5_table.png";
constexpr auto kToolTable = "Levels/Level5/level5_tools.csv";
// The five single tools plus one for each lipstick: 5 + 8 = 13.
constexpr int kToolCount = kLipstick + kCosmetics[kLipstick].choices;

// How the tools are arranged beside their palette and compact.
constexpr Vec2 kEyelinerShift{0, -15};
constexpr Vec2 kPaletteFromBrush{0, 50};
constexpr float kPaletteDegrees = 10;
constexpr Vec2 kShadowBrushShift{-30, 0};
constexpr Vec2 kCompactFromBrush{-80, 0};
constexpr Vec2 kBlushBrushShift{40, -20};

constexpr auto kSparkle = "Levels/Level5/makeup.plist";
constexpr int kSparkleZ = 100;
constexpr float kFireworksSeconds = 0.5f;

void shift(Node* node, Vec2 offset)
{
    node->setPosition(node->getPosition() + offset);
}

// The thing joins the tool's own parent, so the tool's position can be used as it is, and the -1
// puts it behind the tool.
void layBeside(const Node* tool, Node* thing, Vec2 offset)
{
    thing->setPosition(tool->getPosition() + offset);
    tool->getParent()->addChild(thing, -1);
}

} // namespace

// Setting up

void Level5::loadResourcesAsync()
{
    loadArmatureFile(kArmatureFile);
    CustomLevelLayer::loadResourcesAsync();
    addImageAsync(kBackground);
    addSheetAsync(kSheet);
    loadIconsAsync();
}

void Level5::onEnter()
{
    AudioHelper::getInstance()->playMusic(sounds::kSalonMusic);
    CustomLevelLayer::onEnter();
}

bool Level5::init()
{
    if (!initWithUI(ItemPanel::kLayout))
        return false;
    setBackground(kBackground);
    // Filled before the widgets and tools are set up, because isAllDone would take an empty list
    // for a finished one.
    toolDone.assign(kCosmetics.size(), false);
    if (!initWidget() || !initModel() || !initToolPage() || !initSpecialTools())
        return false;
    initLipStick();
    addTapHints();
    return initScribbleNode();
}

bool Level5::initModel()
{
    model = Armature::create("level_5");
    if (!model || !model->display("eyelash"))
        return false;
    model->setPosition(designPoint(kModelPosition));
    addToContentLayer(model);
    // The face starts without lashes; the check above makes sure that there is a display to hide.
    model->display("eyelash")->setOpacity(0);
    model->play("calm");
    model->onComplete([this](const std::string& movement) {
        if (movement == "pleased")
            model->play("calm");
    });
    return true;
}

bool Level5::initToolPage()
{
    Sprite* table = Sprite::create(kTable);
    if (!table)
        return false;
    table->setAnchor(anchor::kBottom);
    table->setPosition(VisibleRect::bottom());
    addToContentLayer(table, zorder::kToolStrip);

    if (!initToolStrip({.table = kToolTable,
                        .y = 75,
                        .spacing = 10,
                        .start = {-298, 140},
                        .anchoredRows = kLipstick,
                        .height = 250}))
        return false;
    // Later code indexes toolList by task and by lipstick and relies on this length, so a table of
    // any other length fails the set-up here.
    if (std::ssize(toolList) != kToolCount) {
        logError("%s must list %d tools", kToolTable, kToolCount);
        return false;
    }
    ToolPageControl& pageControl = *toolPageControl;
    pageControl.setCanDrag(true);
    pageControl.setIndicate("Levels/Level5/point_1.png", "Levels/Level5/point_2.png");
    pageControl.scrollBeganCallback = [this](int) { scrollBegan(); };
    pageControl.scrollEndCallback = [this](int) { scrollEnd(); };
    ToolManager::getInstance()->toolClickCallback = [this](Tool* tool) { onToolClicked(tool); };

    bindTools(model);
    for (KWTool* tool : toolList) {
        tool->setEnable(true);
        tool->setClickLogicDown(makeupOf(tool) != kEyeshadow);
        stopPulse(tool);
    }
    return true;
}

bool Level5::initSpecialTools()
{
    eyeshadowBox = KWTouchableSprite::createWithSpriteFrameName("eyeshadow0.png");
    Sprite* compact = Sprite::createWithFrame("Blusher.png");
    if (!eyeshadowBox || !compact)
        return false;

    shift(toolList[kEyeliner], kEyelinerShift);

    KWTool* shadowBrush = toolList[kEyeshadow];
    eyeshadowBox->setName("palette");
    eyeshadowBox->setRotation(kPaletteDegrees);
    // The palette is placed before the brush is shifted, so both offsets count from the brush's
    // original spot. With the brush at (200, 100), the palette goes to (200, 150) and the brush to
    // (170, 100).
    layBeside(shadowBrush, eyeshadowBox, kPaletteFromBrush);
    shift(shadowBrush, kShadowBrushShift);
    shadowBrush->setMoveable(false);
    // Taken after the shift, so that home is the brush's final place beside the palette.
    brushHomePosition = shadowBrush->getPosition();
    listenToPalette();

    layBeside(toolList[kBlush], compact, kCompactFromBrush);
    shift(toolList[kBlush], kBlushBrushShift);
    return true;
}

void Level5::initLipStick()
{
    // Tags 1 to 8 go to rows 5 to 12: lipstick 3 is row 5 + 3 - 1 = 7.
    for (int number = 1; number <= kCosmetics[kLipstick].choices; ++number)
        toolList[kLipstick + number - 1]->setTag(number);
}

Makeup Level5::makeupOf(const Tool* tool)
{
    // Indices 0 to 4 are their own kind, and everything from 5 on becomes kLipstick: 9 gives
    // min(9, 5) = 5.
    return static_cast<Makeup>(std::min<int>(static_cast<const KWTool*>(tool)->getToolTypeIdx(), kLipstick));
}

// Swiping from tool to tool

void Level5::scrollBegan()
{
    swiping = true;
    if (panel.isOpen())
        showScrollView(false);
    for (int row = 0; row < kLipstick; ++row)
        toolList[row]->setEnable(false);
    // Undone in scrollEnd, which calls listenToPalette again as the set-up did.
    eyeshadowBox->setTouchDisable();
    ToolManager::getInstance()->toolExitUse();
}

void Level5::scrollEnd()
{
    swiping = false;
    markedItem = 0;
    for (KWTool* tool : toolList)
        tool->setEnable(true);
    listenToPalette();
}

// Tasks

void Level5::completeTask(Makeup makeup)
{
    // The eight lipsticks share one entry, so a second shade, like any repeated task, changes
    // nothing here.
    if (toolDone[makeup])
        return;
    toolDone[makeup] = true;
    refreshTapHints();
    // isAllDone already sees the entry set above, so the button disappears with the last open
    // task.
    setWidgetVisible("btn_skip", !isAllDone());
}

bool Level5::isAllDone() const
{
    return std::ranges::count(toolDone, false) == 0;
}

void Level5::showParticle()
{
    playSound(sounds::kMagic);
    model->play("pleased");
    if (ParticleSystem* sparkle = ParticleSystem::create(kSparkle)) {
        sparkle->setPosition(designCenter());
        sparkle->setRemoveWhenFinished(true);
        addToContentLayer(sparkle, kSparkleZ);
    }
}

// The buttons and the end

void Level5::uiButtonCallback(Widget* sender, TouchEvent event)
{
    // Everything but the end of a touch is dropped here and does not reach the base class either.
    if (event != TouchEvent::Ended)
        return;

    if (const std::optional<int> item = panel.indexOf(sender)) {
        chooseItem(*item);
    } else if (sender->getName() == "btn_done") {
        finish();
    } else if (sender->getName() == "btn_skip") {
        if (KWPopups* question = confirmSkip([this] { finish(); }))
            question->setWidgetVisible("text_2", false);
    } else {
        CustomLevelLayer::uiButtonCallback(sender, event);
    }
}

void Level5::finish()
{
    itemsBox()->setVisible(false);
    // There is no end to making up, so the popup always offers the way back, as it does after a skip.
    setGameFinish(true, kFinishDelay, false);
}

bool Level5::resumeGame()
{
    itemsBox()->setVisible(true);
    return true;
}

void Level5::skip()
{
    CustomLevelLayer::skip();
    backToMapScene();
}

void Level5::backToMapScene()
{
    // skip leads here whether or not all six tasks are done, and the celebration is the same
    // either way.
    celebrate();
    returnToMapAfter(kFireworksSeconds);
}
