/*
 * Opens, fills and closes the item panel, and applies what is chosen from it. A tap on a tool
 * toggles the panel, while the eyeshadow palette has its own touch handler that can only open it.
 * Both paths record currentToolName first, since the choosing methods and the end of the slide
 * take the cosmetic from that name. A choice then either gives a canvas its colour or switches the
 * display of a bone.
 */
#include "Levels/Level5/Level5.h"

#include "AudioHelper.h"
#include "Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "libs/vrk_extends/KWTouchableSprite.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.1f;
constexpr float kClickLockSeconds = 0.5f;
constexpr float kPaletteRestSeconds = 0.3f;

constexpr float kToolHopSeconds = 0.49f;
constexpr float kBrushHopSeconds = 0.5f;
constexpr float kHopHeight = 20;
constexpr int kHops = 2;

constexpr float kNudgeDelay = 2;
constexpr Vec2 kNudge{0, -20};

constexpr auto kIcon = "Levels/Level5/%s%d_i.png";
constexpr int kMarkerZ = 10;

constexpr auto kHint = "tap_hint.png";
constexpr int kHintZ = 2;
constexpr float kHintBeat = 0.2f;
constexpr float kHintPause = 1;
constexpr float kHintPress = 0.8f;

/// Taps twice, and then goes for a moment, so that what lies beneath can be seen.
Action tapping()
{
    return forever(sequence(delay(kHintPause), fadeIn(kHintBeat), repeat(2, scaleAndBack(kHintBeat, kHintPress)),
                            delay(kHintBeat), fadeOut(kHintBeat)));
}

} // namespace

bool Level5::initWidget()
{
    setWidgetVisible("box_abs", false);
    setWidgetVisible("btn_ camera", false);
    if (!panel.init(uiRoot))
        return false;

    ScrollView* itemsScrollView = panel.getList();
    itemsScrollView->onTouch = [itemsScrollView](Widget*, TouchEvent event) {
        if (event == TouchEvent::Ended)
            itemsScrollView->runAfter(kNudgeDelay, [itemsScrollView] { itemsScrollView->moveContentBy(kNudge); });
    };
    // The member's reference keeps the marker alive while it is off every button.
    itemMarker = Sprite::create();
    itemMarker->setName("marker");
    return true;
}

// Opening and closing

void Level5::onToolClicked(Tool* tool)
{
    currentToolName = tool->getName();
    // The first tap finds the lock open and shuts it in the same step. A second tap within half a
    // second stops here and does not lengthen the lock.
    if (std::exchange(clickLock, true))
        return;
    runAfter(kClickLockSeconds, [this] { clickLock = false; });
    const Makeup current = makeupOf(tool);
    if (current == kLipstick)
        return;

    const bool opens = !panel.isOpen();
    // The tool stays disabled while the panel slides; the callback in showScrollView enables the
    // current tool again.
    tool->setEnable(false);
    tool->setMoveable(opens);
    // The page is filled before the slide, so the panel comes in with the right items.
    if (opens)
        changeScrollView(current);
    showScrollView(opens);

    // The eyeshadow's hop belongs to onBoxTouchEnd. When its brush closes the panel, the palette
    // listens again after 0.3 seconds, by which time the slide of 0.1 seconds is over.
    if (opens && current != kEyeshadow)
        tool->run(jumpBy(kToolHopSeconds, {}, kHopHeight, kHops));
    else if (!opens && current == kEyeshadow)
        runAfter(kPaletteRestSeconds, [this] { listenToPalette(); });
}

void Level5::listenToPalette()
{
    eyeshadowBox->setTouchDisable();
    eyeshadowBox->setTouchEnable({.began = [this](const Touch& touch) { return onBoxTouchBegan(touch); },
                                  .ended = [this](const Touch& touch) { onBoxTouchEnd(touch); }});
}

bool Level5::onBoxTouchBegan(const Touch& touch) const
{
    return !swiping && eyeshadowBox->containsWorldPoint(touch.location);
}

void Level5::onBoxTouchEnd(const Touch& touch)
{
    // A finger lifted outside the palette chooses nothing, and the palette goes on listening.
    if (!eyeshadowBox->containsWorldPoint(touch.location))
        return;
    eyeshadowBox->setTouchDisable();
    KWTool* brush = toolList[kEyeshadow];
    // This must come before changeScrollView: chooseColour takes the cosmetic from this name, not
    // from the argument, and would otherwise recolour the previous tool.
    currentToolName = brush->getName();
    if (panel.isOpen())
        return;

    changeScrollView(kEyeshadow);
    showScrollView(true);
    // The brush can be moved only after its hop, once it has been put back at its home position.
    brush->run(sequence(jumpBy(kBrushHopSeconds, {}, kHopHeight, kHops), call([this, brush] {
                            brush->setPosition(brushHomePosition);
                            brush->setMoveable(true);
                        })));
}

void Level5::showScrollView(bool show)
{
    // A tool on its way out of sight must not open the panel over the next tool's page.
    panel.slide(show, kSlideSeconds, [this] {
        // The tool is looked up when the slide ends, so this enables the one that is current then.
        if (!swiping)
            toolList[currentMakeup()]->setEnable(true);
    });
    refreshTapHints();
}

void Level5::loadIconsAsync()
{
    // The lipsticks, which come last, stand on the strip and never open the panel.
    for (const Cosmetic& cosmetic : std::span(kCosmetics).first(kLipstick)) {
        // The files are numbered from 1: three choices load the icons 1 to 3.
        for (int number = 1; number <= cosmetic.choices; ++number)
            addImageAsync(format(kIcon, cosmetic.name, number));
    }
}

void Level5::changeScrollView(Makeup makeup)
{
    const Cosmetic& cosmetic = kCosmetics[makeup];
    panel.fill(cosmetic.choices, [&](int number) { return format(kIcon, cosmetic.name, number); });
    // The marker may still sit on a button from the last page, and a cosmetic without a marker
    // must not show it.
    itemMarker->removeFromParent();
    if (cosmetic.marker) {
        // Choosing the marked colour again gives the canvas its target as soon as the page opens,
        // so the player can paint without picking an item first.
        chooseColour(markedItem);
        panel.scrollTo(markedItem);
    }
}

void Level5::addTapHints()
{
    for (int row = 0; row < kLipstick; ++row) {
        // The eyeshadow's hand points at the palette, because that is what opens the panel, not
        // the brush.
        const Node* opener = row == kEyeshadow ? static_cast<Node*>(eyeshadowBox) : toolList[row].get();
        Sprite* hand = Sprite::create();
        hand->setFrame(kHint);
        hand->setName("tapHint");
        hand->setPosition(opener->getBoundingBox().center());
        // The tapping starts with a pause of one second, during which the hand would otherwise be
        // in full view.
        hand->setOpacity(0);
        hand->run(tapping());
        opener->getParent()->addChild(hand, kHintZ);
        tapHints[row] = hand;
    }
}

void Level5::refreshTapHints()
{
    for (int row = 0; row < kLipstick; ++row)
        tapHints[row]->setVisible(!panel.isOpen() && !toolDone[row]);
}

// Choosing

void Level5::chooseItem(int index)
{
    const Makeup current = currentMakeup();
    const Cosmetic& cosmetic = kCosmetics[current];
    // A cosmetic with a marker only changes the colour to paint with. One with neither marker nor
    // brush is put on directly and is done at once.
    if (cosmetic.marker) {
        chooseColour(index);
    } else if (!cosmetic.brush) {
        showParticle();
        completeTask(current);
        Bone* bone = model->getBone(cosmetic.bone);
        // The lenses' displays run in the opposite order to their icons: with five choices, item 0
        // shows display 4 and item 4 shows display 0.
        bone->showDisplay(current == kLens ? cosmetic.choices - 1 - index : index);
        model->display(cosmetic.bone)->setOpacity(kOpaque);
    }
    playSound(sounds::kPlace);
}

void Level5::chooseColour(int index)
{
    markedItem = index;
    // Items count from 0 and target pictures from 1, so item 2 paints with picture 3.
    useColour(currentMakeup(), index + 1);

    Button* button = panel.getButton(index);
    // One marker serves all the buttons, so it leaves the old one before it joins the new one.
    itemMarker->removeFromParent();
    itemMarker->setTexture(kCosmetics[currentMakeup()].marker);
    itemMarker->setPosition(button->getContentSize().center());
    button->addChild(itemMarker, kMarkerZ);
}
