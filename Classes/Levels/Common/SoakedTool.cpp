/*
 * Gives a hidden tool its soaked pictures, name and tip at once, and lets a separate sprite fly
 * home in its place; the tool is shown, with its indicator, when that sprite lands.
 */
#include "Levels/Common/SoakedTool.h"

#include "LevelFramework/CustomLevelLayer.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

/// Where the dipping movements leave the tip, from the vessel's centre.
constexpr Vec2 kAboveVessel{-20, 100};
constexpr float kFlightSeconds = 0.5f;
constexpr int kFlightZ = 200;

} // namespace

void flyHomeSoaked(CustomLevelLayer& step, KWTool& tool, const KWTool& vessel, const SoakedTool& soaked)
{
    if (Node* shadow = tool.getShadow())
        shadow->removeFromParent();
    tool.setImages(soaked.frame);
    tool.setName(soaked.name);
    tool.setResponsePoint(soaked.tip);

    Sprite* flying = Sprite::createWithFrame(tool.defaultSprite->getFrame());
    flying->setAnchor(soaked.tip);
    flying->setPosition(vessel.getWorldCenter() + kAboveVessel);
    step.add2ToolsLayer(flying, kFlightZ);

    const Size size = flying->getContentSize();
    // The sprite is placed by its tip, hence the shift: a 100 by 80 frame with its tip at {0, 1}
    // heads for the tool's centre plus {-50, 40}.
    const Vec2 home = tool.getWorldCenter() + size.at(soaked.tip) - size.center();
    const auto land = [&step, &tool] {
        tool.setVisible(true);
        step.showIndicator(&tool);
    };
    flying->run(sequence(moveTo(kFlightSeconds, home, ease::sineOut), call(land), removeSelf()));
}
