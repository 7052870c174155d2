/*
 * Leads the player through bottle, dry swab and wet swab by reacting to the step's tool hooks. The
 * bottle is swapped for an armature when pressed; the dry swab's dip plays on that armature, after
 * which the swab becomes the wet one and is aimed at the skin. The armature pointer is the state
 * these stages share: it is set when the bottle opens, used by the dip and cleared when the patch
 * is complete.
 */
#include "Levels/Common/AlcoholSwab.h"

#include "AudioHelper.h"
#include "LevelFramework/CustomLevelLayer.h"
#include "Levels/Common/RubSound.h"
#include "Levels/Common/SoakedTool.h"
#include "Sounds.h"

using namespace engine;

namespace {

constexpr auto kBottle = "alcoholBottle";
constexpr auto kDrySwab = "swab";
constexpr SoakedTool kWetSwab{.name = "swab_cotton", .frame = "swab_U_2.png", .tip = {0.1f, 0.85f}};

constexpr auto kBottleArmature = "AlcoholBottle";
constexpr auto kOpening = "Animation1";
constexpr auto kSwabGoesIn = "Animation2";
constexpr auto kSwabComesOut = "Animation3";
constexpr int kBottleZ = 100;

constexpr float kOpacityPerRub = 4;

} // namespace

void AlcoholSwab::prepare(Skin place)
{
    // Kept for later, because the swab is aimed at the skin only after the dip.
    skin = std::move(place);
    skin.patch->setOpacity(0);

    KWTool* bottle = step.getToolByName(kBottle);
    KWTool* swab = step.getToolByName(kDrySwab);
    if (bottle)
        bottle->setClickLogicDown(true);
    // The dry swab's first target is the bottle; updateSwabTool changes it to the skin.
    if (bottle && swab)
        swab->bindNode(bottle);
}

void AlcoholSwab::onToolDown(KWTool* tool)
{
    const std::string& name = tool->getName();
    if (name == kBottle) {
        changeBottlelToArmature(tool);
    } else if (name == kDrySwab) {
        // The dry swab has nothing to do on the skin, so the hint moves on to the bottle it must
        // be dipped into.
        step.dismissIndicator();
        step.showIndicator(kBottle);
    } else if (name == kWetSwab.name) {
        step.dismissIndicator(name);
    }
}

void AlcoholSwab::changeBottlelToArmature(KWTool* bottle)
{
    step.endToolUse(bottle);
    playSound(sounds::kPop);

    bottleArmature = Armature::create(kBottleArmature);
    if (!bottleArmature)
        return;
    Node* page = bottle->getParent();
    // The armature becomes a child of the bottle's page, so the bottle's world centre is converted
    // into that page's points.
    bottleArmature->setPosition(page->toLocal(bottle->getWorldCenter()));
    page->addChild(bottleArmature, kBottleZ);
    bottleArmature->play(kOpening, Loop::Once);
    // The bottle counts as done only when the opening has played to its end, not at the press.
    bottleArmature->onComplete([=, this](const std::string&) { step.setToolDoneWithoutImage(bottle, true); });
}

void AlcoholSwab::onToolEnterRect(KWTool* tool)
{
    if (tool->getName() != kDrySwab)
        return;
    step.endToolUse(tool);
    // Takes the bottle away as a target, so that the swab does not enter it a second time.
    tool->removeBoneRect(tool->getBoneName());

    bottleArmature->play(kSwabGoesIn);
    // Called at the end of both movements: the end of the first starts the second, and the end of
    // the second hands over to the wet swab.
    bottleArmature->onComplete([=, this](const std::string& movement) {
        if (movement == kSwabGoesIn)
            bottleArmature->play(kSwabComesOut, Loop::Once);
        else
            updateSwabTool(tool);
    });
}

void AlcoholSwab::updateSwabTool(KWTool* swab)
{
    // The armature's own swab is hidden, or it would be seen next to the tool that flies home.
    for (const char* bone : {"Alcohol", "swab_U"})
        CustomLevelLayer::setBoneVisible(bottleArmature, bone, 0, false);
    // Name and node are changed together, since removeBoneRect later finds the target by this
    // name.
    swab->logicData.boneName = skin.targetName;
    swab->bindNode(skin.target);
    flyHomeSoaked(step, *swab, *step.getToolByName(kBottle), kWetSwab);
}

bool AlcoholSwab::onToolMoveInRect(KWTool* tool)
{
    if (tool->getName() != kWetSwab.name)
        return false;
    playRubSound();
    // Each move over the skin asks for 4 more points of opacity, and the step is finished only
    // when the patch is fully opaque.
    if (CustomLevelLayer::showNode(skin.patch, kOpacityPerRub) < kOpaque)
        return false;

    AudioHelper::getInstance()->stopLoopSound();
    tool->removeBoneRect(skin.targetName);
    // The member is cleared in the same statement, so it does not point to an armature that has
    // been removed.
    std::exchange(bottleArmature, nullptr)->removeFromParent();
    return step.setToolDoneWithoutImage(tool, true);
}
