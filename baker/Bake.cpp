/*
 * Adds the jobs for the sounds, then runs the bakery into resources.
 */
#include "Bake.h"

#include "sound/Sounds.h"

namespace baker {

void bake(const fs::path& assets, const fs::path& resources, Bakery& bakery)
{
    addSounds(assets / "sounds", bakery);
    bakery.run(resources);
}

} // namespace baker
