/*
 * Shows the player where to go and what to do, with bobbing arrows, a rubbing hand and a short
 * sparkle. The arrow calls for a rectangle, a tool or a tool's name all end in the one that takes
 * a position and a direction, which puts the arrow on indicatorLayer. dismissIndicator and
 * resetToolsLayer share one helper that clears a layer by name.
 */
#include "LevelFramework/CustomLevelLayer.h"

#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "layers/VisibleRect.h"

#include <array>

using namespace engine;

namespace {

constexpr auto kArrow = "arrow.png";
constexpr auto kHand = "hand0.png";
constexpr auto kHealingSparkle = "Levels/particles/creamparticles.plist";
constexpr float kBobSeconds = 0.25f;
constexpr float kArrowGap = 10;
constexpr Vec2 kRubStroke{20, 0};
constexpr int kInFront = 200;

/// How the arrow's picture, which points right, is turned for a direction.
struct ArrowPose {
    float rotation;
    // For the plain left and right arrows this is the tip, so the tip touches the given position;
    // flipping the picture moves its tip to the left edge.
    Vec2 anchor;
    Vec2 bob;
    bool flipped = false;
};

/// In the order of `Direction`.
constexpr std::array<ArrowPose, 8> kArrowPoses{{
    {-90, anchor::kTop, {0, -10}},
    {90, anchor::kBottom, {0, -10}},
    {0, anchor::kLeft, {-10, 0}, true},
    {0, anchor::kRight, {10, 0}},
    {-30, anchor::kCenter, {10, 10}},
    {30, anchor::kCenter, {10, -10}},
    {150, anchor::kLeft, {-10, 10}},
    {-150, anchor::kLeft, {-10, 10}},
}};

// An empty name clears the layer. Any other name removes at most one child per call, even if
// several share it.
void removeChildren(Node* layer, const std::string& name)
{
    if (!layer)
        return;
    if (name.empty())
        layer->removeAllChildren();
    else if (Node* child = layer->getChildByName(name))
        child->removeFromParent();
}

} // namespace

Sprite* CustomLevelLayer::showIndicator(Vec2 position, Direction direction, const std::string& name)
{
    Sprite* arrow = indicatorLayer ? Sprite::createWithFrame(kArrow) : nullptr;
    if (!arrow)
        return nullptr;

    // The subtraction makes DIRECTION_UP entry 0; a direction outside the table makes at() throw.
    const ArrowPose& pose = kArrowPoses.at(direction - DIRECTION_UP);
    arrow->setName(name);
    arrow->setRotation(pose.rotation);
    arrow->setFlippedX(pose.flipped);
    arrow->setAnchor(pose.anchor);
    arrow->setPosition(position);
    arrow->run(forever(moveAndBack(kBobSeconds, pose.bob)));
    indicatorLayer->addChild(arrow);
    return arrow;
}

void CustomLevelLayer::showIndicator(const Rect& rect, const std::string& name)
{
    // The left edge decides the side. With the screen's centre at 480, a box from 100 to 200 gets
    // an arrow at x 90 pointing right, and a box from 600 to 700 one at 710 pointing left.
    if (rect.minX() < VisibleRect::center().x)
        showIndicator({rect.minX() - kArrowGap, rect.midY()}, DIRECTION_RIGHT, name);
    else
        showIndicator({rect.maxX() + kArrowGap, rect.midY()}, DIRECTION_LEFT, name);
}

void CustomLevelLayer::showIndicator(const KWTool* tool)
{
    // The middle of the tool's top edge, taken from its content size without its scale.
    const Vec2 top = tool->getWorldCenter() + Vec2{0, tool->getContentSize().height / 2};
    // A downward arrow hangs on its edge, which would put it beside the tool rather than over it.
    if (Sprite* arrow = showIndicator(top, DIRECTION_DOWN, tool->getName()))
        arrow->setAnchor(anchor::kRight);
}

void CustomLevelLayer::showIndicator(const std::string& toolName)
{
    if (const KWTool* tool = getToolByName(toolName))
        showIndicator(tool);
}

void CustomLevelLayer::dismissIndicator(const std::string& name)
{
    removeChildren(indicatorLayer, name);
}

void CustomLevelLayer::resetToolsLayer(const std::string& name)
{
    removeChildren(toolsLayer, name);
}

Sprite* CustomLevelLayer::showRubHint(Vec2 position)
{
    Sprite* hand = Sprite::create();
    hand->setFrame(kHand);
    hand->setName("rubHint");
    hand->setPosition(position);
    // The stroke repeats until the hand is removed, which its name makes possible without keeping
    // the returned pointer.
    hand->run(forever(moveAndBack(kBobSeconds, kRubStroke)));
    add2ToolsLayer(hand, kInFront);
    return hand;
}

void CustomLevelLayer::sparkleAt(Vec2 position)
{
    ParticleSystem* sparkle = ParticleSystem::create(kHealingSparkle);
    if (!sparkle)
        return;
    sparkle->setPosition(position);
    // Nobody keeps a pointer to the sparkle, so it has to take itself away.
    sparkle->setRemoveWhenFinished(true);
    addToUILayer(sparkle, kInFront);
}
