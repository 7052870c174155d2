/*
 * Puts a plaster picture on the patient with a short pressing motion, then carries on with the
 * step after a pause.
 */
#include "Levels/Common/Plaster.h"

#include "AudioHelper.h"
#include "LevelFramework/CustomLevelLayer.h"
#include "Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr int kPlasterZ = 50;
constexpr float kHeldScale = 1.6f;
constexpr float kPressSeconds = 0.2f;
constexpr float kAdmireSeconds = 0.5f;

} // namespace

void layPlaster(CustomLevelLayer& step, const std::string& file, Vec2 place, std::function<void()> done)
{
    logInfo("show paste");
    if (Sprite* plaster = Sprite::create(file)) {
        plaster->setName("plaster");
        plaster->setPosition(place);
        plaster->setScale(kHeldScale);
        // Shrinking from 1.6 to its own size in 0.2 seconds makes the plaster look pressed on from
        // above.
        plaster->run(scaleTo(kPressSeconds, 1, ease::sineOut));
        step.addToContentLayer(plaster, kPlasterZ);
        step.sparkleAt(place);
        playSound(sounds::kMagic);
    }
    // The pause belongs to the step and not to the plaster, so it does not depend on the picture.
    step.runAfter(kAdmireSeconds, std::move(done));
}
