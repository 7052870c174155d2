#include "tools/ToolEffects.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr int kEffectTag = 1;
constexpr Color kShadowColor{40, 20, 70};
constexpr int kShadowOpacity = 50;
constexpr Vec2 kShadowOffset{4, -7};
constexpr float kPopFrom = 0.85f;
constexpr float kPopSeconds = 0.2f;

void addShadow(Sprite& image)
{
    Sprite* shadow = Sprite::createWithFrame(image.getFrame());
    shadow->setColor(kShadowColor);
    shadow->setOpacity(kShadowOpacity);
    shadow->setPosition(image.getPosition() + kShadowOffset);
    image.getParent()->addChild(shadow, -1, kToolShadowTag);
}

Action swing(float seconds, float degrees)
{
    return sequence(rotateAndBack(seconds, degrees), rotateAndBack(seconds, -degrees));
}

} // namespace

void startToolEffect(const std::string& name, Sprite& image)
{
    image.stopAction(kEffectTag);
    image.setScale(1);
    image.setRotation(0);

    if (name == "shadow") {
        addShadow(image);
    } else if (name == "pop") {
        image.setScale(kPopFrom);
        image.run(scaleTo(kPopSeconds, 1, ease::backOut), kEffectTag);
    } else if (name == "wiggle") {
        image.run(swing(0.07f, 7), kEffectTag);
    } else if (name == "sway") {
        image.run(forever(swing(0.2f, 4)), kEffectTag);
    } else if (!name.empty() && name != "none") {
        logError("no tool effect is called \"%s\"", name.c_str());
    }
}
