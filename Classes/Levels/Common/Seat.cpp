#include "Levels/Common/Seat.h"

using namespace engine;

namespace {

/// How many world points a point of the node's own is, where it lies.
float worldScale(const Node& node, Vec2 point)
{
    return (node.toWorld(point + Vec2{1, 0}) - node.toWorld(point)).length();
}

/// The node's opacity, with that of everything above it.
float seenOpacity(const Node& node)
{
    float opacity = 1;
    for (const Node* each = &node; each; each = each->getParent())
        opacity *= static_cast<float>(each->getOpacity()) / kOpaque;
    return opacity;
}

} // namespace

bool Seat::init(Node* on, Vec2 world)
{
    picture = on;
    place = on->toLocal(world);
    scaleAtStart = worldScale(*on, place);
    opacityAtStart = std::max(seenOpacity(*on), 1.0f / kOpaque);
    setUpdating(true);
    return scaleAtStart > 0;
}

void Seat::onEnter()
{
    update(0);
}

void Seat::update(float)
{
    const Node* on = picture.get();
    if (!on || !getParent())
        return;
    setPosition(getParent()->toLocal(on->toWorld(place)));
    setScale(worldScale(*on, place) / scaleAtStart / worldScale(*getParent(), getPosition()));
    setOpacity(static_cast<int>(std::lround(kOpaque * seenOpacity(*on) / opacityAtStart)));
    setVisible(on->isShown() && getOpacity() > 0);
}
