#include "Bake.h"

namespace baker {

void bake([[maybe_unused]] const fs::path& assets, const fs::path& resources, Bakery& bakery)
{
    bakery.run(resources);
}

} // namespace baker
