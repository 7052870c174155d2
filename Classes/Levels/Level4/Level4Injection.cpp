/*
 * Takes the injection from the unshaken bottle to the end of the jab, partly by the player's doing
 * and partly by animation. The bottle flies to its shaking place, an acceleration listener waits
 * for the shake, and the needle tool is then aimed at the bottle. From there an armature replaces
 * the tool: the end of each movement calls the next method, and syringeState holds the chain at
 * two points until the player touches the syringe. The bottle sprite and the armature are
 * temporary, and their members go back to null when they are removed.
 */
#include "Levels/Level4/Level4.h"

#include "AdapterScreen.h"
#include "AudioHelper.h"
#include "Levels/Level4/ShakeDetector.h"
#include "Sounds.h"
#include "engine/actions/Actions.h"
#include "libs/vrk_extends/KWArmature.h"

using namespace engine;
using namespace namespaceKW;

namespace {

constexpr auto kBottle = "bottle";
constexpr auto kNeedle = "needle";
constexpr int kMedicineZ = 50;

constexpr Vec2 kShakePlace{320, 400};
constexpr float kFlightSeconds = 1;
constexpr float kSwingDegrees = 60;
constexpr float kSwingSeconds = 0.6f;
constexpr Vec2 kTitleFromDevice{0, -200};
constexpr Vec2 kJiggle{15, 15};
constexpr float kJiggleSeconds = 0.2f;
constexpr int kJiggles = 3;

// The syringe's movements are drawn to these offsets.
constexpr Vec2 kSyringeFromBottle{105, 0};
constexpr Vec2 kSyringeFromArm{210, -120};
constexpr Vec2 kDrawArrow{-150, 220};
constexpr Vec2 kPushArrow{-80, 260};
constexpr auto kTapBone = "needletube_3";
constexpr auto kIntoBottle = "rotate";
constexpr auto kDrawUp = "RP";
constexpr auto kIntoArm = "rotate_2";
constexpr auto kInject = "injection";
constexpr float kRecoveryStep = 20;

constexpr auto kFeelingBetter = "Sounds/Public/better.mp3";

Sprite* spriteAt(const std::string& frame, Vec2 position)
{
    Sprite* sprite = Sprite::create();
    sprite->setFrame(frame);
    sprite->setName(frame);
    sprite->setPosition(position);
    return sprite;
}

} // namespace

// Shaking the medicine

void Level4::showBottleToShake(KWTool* bottle)
{
    endToolUse(bottle);
    shakeBottle = spriteAt("bottle_U.png", bottle->getWorldCenter());
    add2ToolsLayer(shakeBottle, kMedicineZ);

    const Vec2 place = _G_GetPosition(kShakePlace.x, kShakePlace.y, BORDER_DESIGN, BORDER_BOTTOM);
    // The listener is added in showShakeHint, after the flight, so a shake made while the bottle
    // is still flying does not count.
    shakeBottle->run(sequence(moveTo(kFlightSeconds, place), call([this] { showShakeHint(); })));
}

void Level4::showShakeHint()
{
    Sprite* device = spriteAt("IPAD.png", shakeBottle->getContentSize().center());
    // Starting half a swing to one side centres the movement: from -30 degrees, a swing of 60
    // reaches +30.
    device->setRotation(-kSwingDegrees / 2);
    device->run(forever(rotateAndBack(kSwingSeconds, kSwingDegrees)));
    shakeBottle->addChild(device);
    shakeBottle->addChild(spriteAt("title_shake.png", device->getPosition() + kTitleFromDevice));

    accelerationListener = addAccelerationListener([this](const Acceleration& sample) {
        if (ShakeDetector::get().accepts(sample))
            onBottleShaked();
    });
}

void Level4::onBottleShaked()
{
    // Removed before anything else, so that a second jolt cannot start the jiggle and tick the
    // bottle off again.
    removeListener(accelerationListener);
    shakeBottle->removeAllChildren();
    shakeBottle->run(repeat(kJiggles, moveAndBack(kJiggleSeconds, kJiggle)));

    KWTool* needle = getToolByName(kNeedle);
    needle->logicData.boneName = kBottle;
    // The sprite, not the bottle tool, becomes the needle's target, so it has to stay until
    // showNeedle.
    needle->bindNode(shakeBottle);
    setToolDoneWithoutImage(getToolByName(kBottle), true);
}

// The syringe

void Level4::showNeedle(KWTool* needle)
{
    endToolUse(needle);
    needle->removeBoneRect(kBottle);

    syringe = KWArmature::create("needletube_2");
    if (!syringe)
        return;
    syringe->setPosition(shakeBottle->getPosition() + kSyringeFromBottle);
    add2ToolsLayer(syringe, kMedicineZ);
    // The bottle goes only now because the syringe's place was worked out from it just above.
    std::exchange(shakeBottle, nullptr)->removeFromParent();

    syringe->play(kIntoBottle, Loop::Once);
    syringe->onComplete([this](const std::string& movement) { onSyringeMovementEnded(movement); });
    syringe->setTouchEnable({.began = [this](const Touch& touch) { return onSyringeTouched(touch.location); }});
}

bool Level4::onSyringeTouched(Vec2 point)
{
    // A touch outside this bone is left unclaimed; one on it is claimed even while a movement is
    // running, but then changes nothing.
    if (!syringe->display(kTapBone)->containsWorldPoint(point))
        return false;

    if (syringeState == SyringeState::AwaitingDraw) {
        syringeState = SyringeState::Drawing;
        syringe->play(kDrawUp, Loop::Once);
    } else if (syringeState == SyringeState::AwaitingPush) {
        syringeState = SyringeState::Injecting;
        syringe->resume();
    } else {
        return true;
    }
    dismissIndicator();
    playSound(sounds::kSquirt);
    return true;
}

void Level4::onSyringeMovementEnded(const std::string& movement)
{
    if (movement == kIntoBottle)
        awaitDraw();
    else if (movement == kDrawUp)
        moveSyringeToArm();
    else if (movement == kIntoArm)
        awaitPush();
    else if (movement == kInject)
        endInjection();
}

void Level4::awaitDraw()
{
    syringeState = SyringeState::AwaitingDraw;
    showIndicator(syringe->getPosition() + kDrawArrow, DIRECTION_UP);
    playSound(sounds::kPop);
}

void Level4::moveSyringeToArm()
{
    // With the spot on the arm at (300, 400), the syringe stands at (510, 280), and awaitPush puts
    // its arrow at (430, 540).
    syringe->setPosition(spotOnArm() + kSyringeFromArm);
    syringe->play(kIntoArm, Loop::Once);
}

void Level4::awaitPush()
{
    syringeState = SyringeState::AwaitingPush;
    model->play("sad");
    syringe->play(kInject, Loop::Once);
    // The injection is started but held at its beginning; the touch in onSyringeTouched resumes
    // it, and its end then leads to endInjection.
    syringe->pause();
    showIndicator(syringe->getPosition() + kPushArrow, DIRECTION_LEFT_DOWN);
    playSound(sounds::kPrick);
    playSound(sounds::kOuch);
}

void Level4::endInjection()
{
    std::exchange(syringe, nullptr)->removeFromParent();
    model->play("calm");
    fadeBoneAuto(model->getBone("pallor"), kRecoveryStep);

    KWTool* needle = getToolByName(kNeedle);
    needle->setVisible(true);
    finishTool(needle);
    --doneToolCount; // The list has ticked the syringe off already, when it was put together.
    playSound(kFeelingBetter);
}
