/*
 * Slides a plate in from the right edge, lets something carried be put down on it and slides it
 * out again. pluck first plays the tweezers' grip on the target and then hands the gripped picture
 * to receive, which other tools can use directly. The plate ends where it began, so it can be used
 * again once a run is over.
 */
#include "Levels/Common/SidePlate.h"

#include "AdapterScreen.h"
#include "AudioHelper.h"
#include "LevelFramework/CustomLevelLayer.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"

using namespace engine;

namespace {

// The plate waits 182 outside the edge and travels 400, so it stops 218 inside.
constexpr float kBeyondEdge = 182;
constexpr float kDesignY = 300;
constexpr float kTravel = 400;
constexpr float kSlideSeconds = 0.3f;
constexpr float kCarrySeconds = 1;

constexpr int kWiggles = 2;
constexpr float kWiggleSeconds = 0.2f;
constexpr float kWiggleDegrees = -20;

constexpr auto kOpenTweezers = "tweezer_u.png";
constexpr auto kPutDownSound = "Sounds/Level1/putinplate.mp3";

Sprite* withPicture(Sprite* sprite, const std::string& picture)
{
    // The name may be a frame of a loaded sheet or a file of its own. A frame is found only if its
    // sheet is in the cache by now.
    if (SpriteFrameCache::get().has(picture))
        sprite->setFrame(picture);
    else
        sprite->setTexture(picture);
    return sprite;
}

} // namespace

SidePlate::SidePlate(CustomLevelLayer& owner, Pictures names) : step(owner), pictures(std::move(names))
{
    withPicture(this, pictures.plate);
}

SidePlate* SidePlate::addTo(CustomLevelLayer& step, Pictures pictures)
{
    auto* plate = make<SidePlate>(step, std::move(pictures));
    _G_SetPosition(plate, -kBeyondEdge, kDesignY, BORDER_RIGHT, BORDER_DESIGN);
    step.add2ToolsLayer(plate);
    return plate;
}

void SidePlate::pluck(KWTool* tweezers, const std::string& target, Node* mark, std::function<void()> done)
{
    step.endToolUse(tweezers);
    // Disabled until the plate has gone, so the tweezers cannot start a second run during this
    // one.
    tweezers->setEnable(false);

    Sprite* grip = withPicture(Sprite::create(), kOpenTweezers);
    // Anchored at the point the tweezers respond with, so that point lies on the middle of the
    // target and the wiggle turns about it.
    grip->setAnchor(tweezers->getResponsePoint());
    grip->setPosition(tweezers->getBoneRect(target).center());
    step.add2ToolsLayer(grip, 1);

    // Runs after this method has returned, so it captures copies. Hiding the mark and changing the
    // grip's picture happen together, so the thing seems to pass from the patient to the tweezers.
    const auto lift = [=, this] {
        mark->setVisible(false);
        tweezers->removeBoneRect(target);
        receive(tweezers, withPicture(grip, pictures.holding), pictures.scale, [=] {
            // Enabled before done, so that done has the last word on the tool's state.
            tweezers->setEnable(true);
            done();
        });
    };
    grip->run(sequence(repeat(kWiggles, rotateAndBack(kWiggleSeconds, kWiggleDegrees)), call(lift)));
}

void SidePlate::receive(KWTool* tool, Node* carried, const std::string& left, std::function<void()> done)
{
    const auto arrive = [=, this] {
        putDown(left);
        tool->setVisible(true);
    };
    // Where the plate will stop, worked out before it moves. The plate must be at rest outside
    // when this is called, and the carried node must share its parent, as both use the same
    // points.
    const Vec2 inView = getPosition() - Vec2{kTravel, 0};
    // Waits while the plate slides in, then needs 1 second to reach it. It disappears at 1.3
    // seconds, when the plate's own sequence puts the picture of the thing down in its place.
    carried->run(sequence(delay(kSlideSeconds), moveTo(kCarrySeconds, inView, ease::sineInOut), removeSelf()));
    // In at 0.3 seconds, landing at 1.3 and out at 1.6. The plate is cleared only when it is out
    // of view, and done follows last.
    run(sequence(moveBy(kSlideSeconds, {-kTravel, 0}, ease::sineOut), delay(kCarrySeconds), call(arrive),
                 moveBy(kSlideSeconds, {kTravel, 0}, ease::sineIn), call([this] { removeAllChildren(); }),
                 call(std::move(done))));
}

void SidePlate::putDown(const std::string& picture)
{
    playSound(kPutDownSound);
    Sprite* thing = withPicture(Sprite::create(), picture);
    // A child's position is in the plate's own points, so this is the middle of the plate wherever
    // it stands.
    thing->setPosition(getContentSize().center());
    addChild(thing);
}
