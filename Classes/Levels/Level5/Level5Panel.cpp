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

} // namespace

bool Level5::initWidget()
{
    setWidgetVisible("box_abs", false);
    setWidgetVisible("btn_ camera", false);
    if (!panel.init(uiRoot))
        return false;

    ScrollView* list = panel.getList();
    list->onTouch = [list](Widget*, TouchEvent event) {
        if (event == TouchEvent::Ended)
            list->runAfter(kNudgeDelay, [list] { list->moveContentBy(kNudge); });
    };
    itemMarker = Sprite::create();
    itemMarker->setName("marker");
    return true;
}

// Opening and closing

void Level5::onToolClicked(Tool* tool)
{
    current = makeupOf(tool);
    if (std::exchange(clickLock, true))
        return;
    runAfter(kClickLockSeconds, [this] { clickLock = false; });
    if (current == kLipstick)
        return;

    const bool opens = !panel.isOpen();
    tool->setEnable(false);
    tool->setMoveable(opens);
    if (opens)
        changeScrollView(current);
    showScrollView(opens);

    if (opens && current != kEyeshadow)
        tool->run(jumpBy(kToolHopSeconds, {}, kHopHeight, kHops));
    else if (!opens && current == kEyeshadow)
        runAfter(kPaletteRestSeconds, [this] { listenToPalette(); });
}

void Level5::listenToPalette()
{
    const auto isOnPalette = [this](const Touch& touch) {
        return !swiping && eyeshadowBox->containsWorldPoint(touch.location);
    };
    eyeshadowBox->setTouchDisable();
    eyeshadowBox->setTouchEnable({.began = isOnPalette, .ended = [=, this](const Touch& touch) {
                                      if (isOnPalette(touch))
                                          onPaletteTapped();
                                  }});
}

void Level5::onPaletteTapped()
{
    eyeshadowBox->setTouchDisable();
    current = kEyeshadow;
    if (panel.isOpen())
        return;

    changeScrollView(kEyeshadow);
    showScrollView(true);
    KWTool* brush = toolList[kEyeshadow];
    brush->run(sequence(jumpBy(kBrushHopSeconds, {}, kHopHeight, kHops), call([this, brush] {
                            brush->setPosition(brushHomePosition);
                            brush->setMoveable(true);
                        })));
}

void Level5::showScrollView(bool show)
{
    // A tool on its way out of sight must not open the panel over the next tool's page.
    panel.slide(show, kSlideSeconds, [this] {
        if (!swiping)
            toolList[current]->setEnable(true);
    });
}

void Level5::changeScrollView(Makeup makeup)
{
    const Cosmetic& cosmetic = kCosmetics[makeup];
    panel.fill(cosmetic.choices, [&](int number) { return format(kIcon, cosmetic.name, number); });
    itemMarker->removeFromParent();
    if (cosmetic.marker) {
        chooseColour(markedItem);
        panel.scrollTo(markedItem);
    }
}

// Choosing

void Level5::chooseItem(int index)
{
    const Cosmetic& cosmetic = kCosmetics[current];
    if (cosmetic.marker) {
        chooseColour(index);
    } else if (!cosmetic.brush) {
        showParticle();
        completeTask(current);
        Bone* bone = model->getBone(cosmetic.bone);
        bone->showDisplay(current == kLens ? cosmetic.choices - 1 - index : index);
        model->display(cosmetic.bone)->setOpacity(kOpaque);
    }
    playSound(sounds::kPlace);
}

void Level5::chooseColour(int index)
{
    markedItem = index;
    useColour(current, index + 1);

    Button* button = panel.getButton(index);
    itemMarker->removeFromParent();
    itemMarker->setTexture(kCosmetics[current].marker);
    itemMarker->setPosition(button->getContentSize().center());
    button->addChild(itemMarker, kMarkerZ);
}
