/*
 * Gives four of the cosmetics a canvas on the face and turns the tools' touches into strokes on
 * it. initScribbleNode fills paintNodes, which the callbacks look up by the tool's cosmetic. A
 * press prepares the tool, moves paint, and entering the target sets a flag that the release reads
 * and clears.
 */
#include "Levels/Level5/Level5.h"

#include "AudioHelper.h"
#include "Levels/Level5/PaintNodes.h"
#include "Sounds.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr auto kPaintTarget = "Levels/Level5/%s/%s%d.png";
constexpr float kCovered = 0.95f;
constexpr int kLipsZ = 1;

constexpr float kLinerSoundInterval = 1;

} // namespace

// The canvases

bool Level5::initScribbleNode()
{
    // One missing bone, display or brush fails the whole set-up. The lipstick's canvas lies over
    // the lips' display on the content layer, while the others are attached to their bones.
    for (const Makeup makeup : {kEyeshadow, kEyeliner, kBlush, kLipstick}) {
        const Cosmetic& cosmetic = kCosmetics[makeup];
        Bone* bone = model->getBone(cosmetic.bone);
        if (!bone || !bone->getDisplay()) {
            logError("the face has no \"%s\" to paint on", cosmetic.bone);
            return false;
        }
        PaintCoverage* canvas = makeup == kLipstick ? addFreeCanvas(*bone->getDisplay()) : addBoneCanvas(*bone);
        if (!canvas || !canvas->getNode().useBrush(cosmetic.brush))
            return false;
        canvas->getNode().setName(cosmetic.name);
        paintNodes[makeup] = canvas;
    }
    return true;
}

PaintCoverage* Level5::addBoneCanvas(Bone& bone)
{
    PaintAmatureNode* canvas = PaintAmatureNode::create(bone.getDisplay()->getContentSize());
    if (canvas) {
        canvas->setBone(bone);
        canvas->disable();
    }
    return canvas;
}

PaintCoverage* Level5::addFreeCanvas(const Node& over)
{
    PaintScribbleNode* canvas = PaintScribbleNode::create(over.getContentSize());
    if (canvas) {
        canvas->setPosition(over.getWorldCenter());
        addToContentLayer(canvas, kLipsZ);
    }
    return canvas;
}

void Level5::useColour(Makeup makeup, int number)
{
    // The name serves as both folder and file prefix: for a name of "x", number 3 gives
    // "Levels/Level5/x/x3.png".
    const char* name = kCosmetics[makeup].name;
    paintNodes[makeup]->useTarget(format(kPaintTarget, name, name, number));
}

// A stroke

void Level5::onToolDown(KWTool* tool, Vec2)
{
    // For half a second after a tap, a press changes neither the current tool nor whether it can
    // be moved.
    if (clickLock)
        return;
    currentToolName = tool->getName();
    const Makeup makeup = makeupOf(tool);
    // A lipstick carries its colour number in its tag. The eyeshadow brush is left out because the
    // panel code decides when it may move.
    if (makeup == kLipstick)
        useColour(kLipstick, tool->getTag());
    else if (makeup != kEyeshadow)
        tool->setMoveable(panel.isOpen() && paintNodes[makeup]);
}

void Level5::onToolMove(KWTool* tool, Vec2 previous, Vec2 now)
{
    if (PaintCoverage* canvas = paintNodes[makeupOf(tool)])
        canvas->getNode().paint(previous, now);
}

void Level5::onToolEnterRect(KWTool* tool, const std::string&, Vec2)
{
    strokePending[makeupOf(tool)] = true;
}

void Level5::onToolMoveInRect(KWTool* tool, const std::string&, Vec2)
{
    // Moving inside the target completes the task, however little is covered.
    completeTask(makeupOf(tool));
    if (makeupOf(tool) == kEyeliner)
        AudioHelper::getInstance()->playLoopSound(sounds::kRub, kLinerSoundInterval, 1);
}

void Level5::onToolUp(KWTool* tool, Vec2)
{
    AudioHelper::getInstance()->stopLoopSound();
    const Makeup makeup = makeupOf(tool);
    // The flag is tested first, so the slow count of pixels is skipped for a stroke that missed
    // the target. With 1000 target pixels, 950 must show for the particles.
    if (std::exchange(strokePending[makeup], false) && paintNodes[makeup]->getPercentage() >= kCovered)
        showParticle();
}
