/*
 * Brews the potion by dragging bottles from the cabinet onto the big vial, one after another. The
 * end of a pour is read from the armatures on screen, so a new bottle is taken only when none is
 * pouring.
 */
#include "moves/CabinetMoves.h"

#include "Levels/Common/MedicineCabinet.h"

using namespace engine;

namespace {

constexpr float kHalfAPour = 1.4f;

bool isPouring(Harness& game)
{
    return std::ranges::any_of(game.allShown<Armature>(), [](const Armature* armature) {
        return armature->getArmatureName().starts_with("vial_");
    });
}

} // namespace

void bringBottleToVial(Harness& game, const std::string& colour)
{
    const Vec2 shelf = game.waitFor<MoveSprite>(colour).getWorldCenter();
    game.drag(shelf, game.waitFor<Armature>("bigVial").getWorldCenter());
}

void pourBottle(Harness& game, const std::string& colour, const std::string& stage)
{
    bringBottleToVial(game, colour);
    // This wait also gives the pouring armature time to appear. Without it, the check below could
    // pass before the pour has begun.
    game.wait(kHalfAPour);
    if (!stage.empty())
        game.stage(stage);
    game.waitUntil("the end of the pour", [&] { return !isPouring(game); });
}

void brewPotion(Harness& game, const std::string& level)
{
    game.waitFor<MoveSprite>("orange");
    game.stage(level + "-cabinet");
    pourBottle(game, "orange");
    pourBottle(game, "purple", level + "-pour");
    pourBottle(game, "red");
    game.wait(0.4f);
    game.stage(level + "-potion");
    game.waitForNo<MedicineCabinet>();
}
