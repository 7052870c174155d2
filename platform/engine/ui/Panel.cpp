/*
 * Fills the panel's box with its tinted colour, unless that is fully clear.
 */
#include "engine/ui/Panel.h"

#include "engine/render/Renderer.h"

namespace engine {

void Panel::draw(Renderer& renderer, const Transform& toWorld, Color tint)
{
    if (fill_.a > 0)
        renderer.fill(getContentBox(), toWorld, fill_ * tint);
}

} // namespace engine
