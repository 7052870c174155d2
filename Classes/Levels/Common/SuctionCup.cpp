/*
 * Takes one cup through landing, waiting, squeezing and popping off, driven by the ends of its
 * movements. A frame event pauses the armature and the next move of the finger resumes it, so the
 * squeezing advances in portions. The callbacks in `handling` tell the level of the rubs, the
 * releases and the end.
 */
#include "Levels/Common/SuctionCup.h"

#include "AudioHelper.h"
#include "LevelFramework/CustomLevelLayer.h"
#include "Levels/Common/Seat.h"
#include "Sounds.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr int kCupZ = 200;
constexpr auto kCupBone = "bb_2";
constexpr auto kLanding = "bb_1";
constexpr auto kSqueezing = "bb_3";

} // namespace

void SuctionCup::putOn(CustomLevelLayer& step, Vec2 point, Handling handling)
{
    auto* suctionCup = engine::create<SuctionCup>("bb");
    // Without the armature the level must still go on, so the treatment counts as finished at
    // once.
    if (!suctionCup)
        return handling.finished();
    suctionCup->handling = std::move(handling);
    suctionCup->setPosition(point);
    if (!suctionCup->handling.staysOn) {
        step.add2ToolsLayer(suctionCup, kCupZ);
    } else if (Node* carrier = suctionCup->handling.carrier) {
        Seat* seat = Seat::create(carrier, point);
        suctionCup->setPosition({});
        seat->addChild(suctionCup);
        step.addToBgLayer(seat, kCupZ);
    } else {
        step.addToBgLayer(suctionCup, kCupZ);
    }
    suctionCup->land(step);
}

void SuctionCup::land(CustomLevelLayer& step)
{
    playSound(sounds::kSquelch);
    play(kLanding);
    cupTouchArmed = handling.takesRubsWhileLanding;
    onComplete([this, &step](const std::string& movement) { movement == kLanding ? waitForRubs(step) : popOff(); });
    // If the landing holds such an event, takesRubsWhileLanding must be set, since rub() is what
    // resumes the cup.
    onFrameEvent([this](const std::string&) { pause(); });

    const auto takes = [this](const Touch& touch) {
        if (!cupTouchArmed || !display(kCupBone)->containsWorldPoint(touch.location, handling.reach))
            return false;
        logInfo("setTouchEnable(true)");
        return true;
    };
    const auto released = [this](const Touch&) { handling.released(); };
    setTouchEnable(
        {.began = takes, .moved = [this](const Touch&) { rub(); }, .ended = released, .cancelled = released});
}

void SuctionCup::waitForRubs(CustomLevelLayer& step)
{
    play(kSqueezing);
    // Holds the squeezing at its start until the first rub.
    pause();
    cupTouchArmed = true;
    handHint = step.showRubHint(display(kCupBone)->getWorldCenter() + handling.hintOffset);
}

void SuctionCup::rub()
{
    const bool wasWaiting = isPaused();
    if (wasWaiting)
        resume();
    handling.rubbed(wasWaiting);
}

void SuctionCup::popOff()
{
    handHint->removeFromParent();
    // A cup that stays on would otherwise go on taking rubs.
    disableTouch();
    if (!handling.staysOn)
        removeFromParent();
    handling.finished();
}
