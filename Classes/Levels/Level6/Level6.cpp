/*
 * Builds the dress-up scene and dresses the model by switching the displays of her bones.
 * Selecting a category box fills the panel and slides it in; pressing an item then reaches putOn,
 * which changes the bone named by currentCategory. The dress and the pair of top and skirt exclude
 * each other, and wearingDress says which is shown. Every item put on ends in a short movement of
 * delight, after which she returns to her pose.
 */
#include "Levels/Level6/Level6.h"

#include "AdapterScreen.h"
#include "AudioHelper.h"
#include "Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

constexpr auto armaturePath = "Levels/Level6/level_6/level_6.ExportJson";
constexpr auto kBackground = "Levels/Level6/level6_BG.jpg";
constexpr auto kTable = "Levels/Level6/level6_table.png";
constexpr auto kItemIcon = "Levels/Level6/icon/icon_%s%d.png";
constexpr auto kTwinkles = "Levels/Level6/dress.plist";

constexpr auto kDress = "dress";
constexpr auto kTop = "top";
constexpr auto kSkirt = "skirt";
constexpr auto kShoes = "shoes";
constexpr auto kHair = "hair";
/// The back of her own long hair. The other styles need no bone behind her.
constexpr auto kOwnBackHair = "hair01";
constexpr auto kDelight = "delight";

constexpr float kModelY = 790;
constexpr float kModelScale = 0.5f;
constexpr float kTableY = -50;
constexpr float kSlideSeconds = 0.3f;
constexpr float kItemSettleSeconds = 2;
constexpr Vec2 kItemSettle{0, -10};
constexpr float kCameraPulseSeconds = 0.5f;
constexpr float kCameraPulseScale = 1.1f;

} // namespace

// Setting up

void Level6::loadResourcesAsync()
{
    addArmatureFileInfoAsync(armaturePath);
    addImageAsync(kBackground);
    // The tools' sheets and the fireworks of other levels, which the dress-up never shows.
    TextureCache::get().loadDuring([this] { CustomLevelLayer::loadResourcesAsync(); }, false);
}

bool Level6::init()
{
    // The layout comes first, because initWidget looks up its buttons and boxes there.
    if (!initWithUI(ItemPanel::kLayout))
        return false;
    setBackground(kBackground);
    loadCardPictures();
    return initModel() && initWidget();
}

bool Level6::initModel()
{
    model = Armature::create("level_6");
    tableSprite = Sprite::create(kTable);
    if (!model || !tableSprite)
        return false;

    _G_SetPosition(model, kDesignSize.width / 2, kModelY, BORDER_DESIGN, BORDER_BOTTOM);
    model->setScale(kModelScale);
    addToContentLayer(model, 1);
    model->play(kPose);
    // Only the end of the delight brings the pose back; the end of any other movement is ignored.
    model->onComplete([this](const std::string& movement) {
        if (movement == kDelight)
            model->play(kPose);
    });
    // She starts in the dress, so this hides the top and the skirt before the first frame.
    showOutfitBones();

    tableSprite->setAnchor(anchor::kBottom);
    _G_SetPosition(tableSprite, kDesignSize.width / 2, kTableY, BORDER_DESIGN, BORDER_BOTTOM);
    addToUILayer(tableSprite, -1);
    return true;
}

bool Level6::initWidget()
{
    cameraButton = findUIChildByName("btn_ camera");
    if (!cameraButton || !itemPanel.init(uiRoot))
        return false;

    for (const char* unused : {"btn_skip", "btn_done", "icon_achievement"})
        setWidgetVisible(unused, false);
    // Each button drops by 10 once, two seconds after the set-up.
    for (int item = 0; item < ItemPanel::kCapacity; ++item)
        itemPanel.getButton(item)->run(sequence(delay(kItemSettleSeconds), moveBy(0, kItemSettle)));
    for (const char* category : {kDress, kTop, kSkirt, kShoes, kHair}) {
        // The box "icon_shoes" becomes "shoes". openCategory passes that name on as the category,
        // where it serves as both the bone's name and part of the icon's path. A box that is not
        // in the layout is skipped.
        if (auto* box = find<CheckBox>(format("icon_%s", category)))
            box->setName(category);
    }
    return true;
}

void Level6::onEnter()
{
    CustomLevelLayer::onEnter();
    AudioHelper::getInstance()->playMusic(sounds::kSalonMusic);
}

// The categories

void Level6::uiCheckboxCallback(CheckBox* sender, CheckEvent event)
{
    // Deselecting the open box closes the panel without opening another.
    if (event == CheckEvent::Selected)
        return openCategory(sender);
    selectedCategoryBox = nullptr;
    itemPanel.slide(false, kSlideSeconds);
}

void Level6::openCategory(CheckBox* box)
{
    playSound(sounds::kPickUp);
    // The new box is recorded and the previous one returned in one step. Null means that the panel
    // is closed, so it can be filled at once.
    CheckBox* open = std::exchange(selectedCategoryBox, box);
    if (!open)
        return switchCategoryContents(box->getName());
    open->setSelected(false);
    // The old items slide out before the new ones replace them. currentCategory changes only then,
    // so until that moment a press still counts for the old category.
    itemPanel.slide(false, kSlideSeconds, [=, this] { switchCategoryContents(box->getName()); });
}

void Level6::switchCategoryContents(const std::string& category)
{
    currentCategory = category;
    changeScrollView(category);
    itemPanel.slide(true, kSlideSeconds);
}

void Level6::changeScrollView(const std::string& category)
{
    // Category "shoes" and number 3 give "icon_shoes3.png". Each category fills all the places of
    // the panel.
    itemPanel.fill(ItemPanel::kCapacity, [&](int number) { return format(kItemIcon, category.c_str(), number); });
}

// Dressing

void Level6::uiButtonCallback(Widget* sender, TouchEvent event)
{
    if (event != TouchEvent::Ended)
        return;
    // The test is whether the optional holds a value, so item 0 counts as an item too.
    if (const auto item = itemPanel.indexOf(sender))
        putOn(*item);
    else if (sender == cameraButton)
        takePhoto();
    else
        CustomLevelLayer::uiButtonCallback(sender, event);
}

void Level6::putOn(int item)
{
    playSound(sounds::kMagic);
    // The first item put on starts the camera button's endless pulse. The flag keeps later items
    // from starting another on top of it.
    if (std::exchange(cameraHintPending, false))
        cameraButton->run(forever(scaleAndBack(kCameraPulseSeconds, kCameraPulseScale)));

    // The outfit is switched before the item is shown, because changeTop resets both top and skirt
    // to display 0. Choosing skirt 3 while in the dress gives top 0 and skirt 0, and then skirt 3;
    // the other order would lose the choice.
    if (currentCategory == kDress)
        changeDress();
    else if (currentCategory == kTop || currentCategory == kSkirt)
        changeTop();

    // For everything but hair, the item's index is also the index of the bone's display.
    if (currentCategory == kHair)
        changeHair(item);
    else
        model->getBone(currentCategory)->showDisplay(item);
    showDelight();
}

void Level6::changeDress()
{
    wearingDress = true;
    showOutfitBones();
}

void Level6::changeTop()
{
    // If she already wears a top and a skirt, the piece that was not chosen stays as it is.
    if (!std::exchange(wearingDress, false))
        return;
    for (const char* bone : {kTop, kSkirt})
        model->getBone(bone)->showDisplay(0);
    showOutfitBones();
}

void Level6::showOutfitBones()
{
    // The two calls take opposite values, so the dress never shows together with the top or the
    // skirt.
    model->getBone(kDress)->setDisplaysVisible(wearingDress);
    for (const char* bone : {kTop, kSkirt})
        model->getBone(bone)->setDisplaysVisible(!wearingDress);
}

void Level6::changeHair(int item)
{
    // Her own hair takes up the first two displays.
    const bool own = item == 0;
    model->getBone(kOwnBackHair)->setDisplaysVisible(own);
    // Item 0 shows display 0 along with the back hair. Item 1 shows display 2 and item 2 shows
    // display 3, so display 1 is passed over.
    model->getBone(kHair)->showDisplay(own ? 0 : item + 1);
}

void Level6::showDelight()
{
    model->play(kDelight);
    // Without the particle file she is still dressed, only without twinkles. Finished ones remove
    // themselves, so repeated choices do not pile them up.
    if (ParticleSystem* twinkles = ParticleSystem::create(kTwinkles)) {
        twinkles->setPosition(designCenter());
        twinkles->setRemoveWhenFinished(true);
        addToUILayer(twinkles, 1);
    }
}
