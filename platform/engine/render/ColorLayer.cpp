/*
 * Paints the layer's content box in its own colour multiplied by the tint handed in.
 */
#include "engine/render/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace engine {

void ColorLayer::draw(Renderer& renderer, const Transform& toWorld, Color tint)
{
    renderer.fill(getContentBox(), toWorld, fill_ * tint);
}

} // namespace engine
