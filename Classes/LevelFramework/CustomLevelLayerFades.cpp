/*
 * Raises and lowers the opacity of nodes, and of the nodes that bones display, in single steps or
 * as timed runs. The single steps end in showNode, and the timed runs in changeOpacityOverTime,
 * which calls showNode on a clock. In both, fading is showing with the step negated, so the fade
 * functions take a positive step.
 */
#include "LevelFramework/CustomLevelLayer.h"

#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr float kTickSeconds = 0.1f;

Node* displayOf(const Bone* bone)
{
    return bone ? bone->getDisplay() : nullptr;
}

} // namespace

int CustomLevelLayer::showNode(Node* node, float step)
{
    if (!node)
        return -1;
    node->setOpacity(static_cast<int>(static_cast<float>(node->getOpacity()) + step));
    return node->getOpacity();
}

int CustomLevelLayer::showBone(const Bone* bone, float step)
{
    return showNode(displayOf(bone), step);
}

int CustomLevelLayer::fadeBone(const Bone* bone, float step)
{
    return showBone(bone, -step);
}

void CustomLevelLayer::fadeNodeTo(Node* node, int target, float step, std::function<void()> done)
{
    changeOpacityOverTime(node, target, -step, std::move(done));
}

void CustomLevelLayer::fadeBoneTo(const Bone* bone, int target, float step, std::function<void()> done)
{
    fadeNodeTo(displayOf(bone), target, step, std::move(done));
}

void CustomLevelLayer::fadeBoneAuto(const Bone* bone, float step, std::function<void()> done)
{
    fadeBoneTo(bone, 0, step, std::move(done));
}

void CustomLevelLayer::showBoneTo(const Bone* bone, int target, float step, std::function<void()> done)
{
    changeOpacityOverTime(displayOf(bone), target, step, std::move(done));
}

// The sign of the step picks the direction and the end test. From 255 to 0 by -51, five ticks give
// 204, 153, 102, 51 and 0, in about half a second. Without a node nothing starts, and `done` is
// not called.
void CustomLevelLayer::changeOpacityOverTime(Node* node, int target, float step, std::function<void()> done)
{
    if (!node)
        return;
    // The clock runs on a node of this step, so it ends with the step even when the patient belongs to an earlier one.
    Node* carrier = Node::create();
    addChild(carrier);
    const auto tick = [=, node = Ref(node)] {
        const int opacity = showNode(node, step);
        if (step < 0 ? opacity > target : opacity < target)
            return;
        // The last step may overshoot, so the target is set exactly.
        node->setOpacity(target);
        carrier->removeFromParent();
        if (done)
            done();
    };
    carrier->run(forever(sequence(delay(kTickSeconds), call(tick))));
}

void CustomLevelLayer::setBoneVisible(const Armature* armature, const std::string& name, int count, bool visible)
{
    // A count of 0 still gives one round, with the plain name; a count of 1 already means
    // "name_1".
    for (int number = 1; number <= std::max(count, 1); ++number) {
        if (Node* display = armature->display(count > 0 ? numberedBone(name, number) : name))
            display->setVisible(visible);
    }
}
