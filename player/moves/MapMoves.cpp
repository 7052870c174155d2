/*
 * Finds its way about the map: waits for it to stand still, drags a level or building into view
 * and taps it. Tapping needs the place inside the window, so the taps on levels and the shop go
 * through scrollMapTo first.
 */
#include "moves/MapMoves.h"

#include "FrontEnd/AlbumScene.h"
#include "FrontEnd/MapScene.h"
#include "layers/VisibleRect.h"
#include "libs/vrk_extends/ScrollMap.h"

using namespace engine;
using namespaceKW::ScrollMap;

namespace {

/// No level or building stands this close to the window's left edge.
constexpr float kFreeEdge = 2;
constexpr float kLongestDrag = 300;

} // namespace

void waitForMap(Harness& game)
{
    const auto& map = game.waitFor<ScrollMap>();
    game.waitUntil("the end of the map's run", [&] { return !map.isMapScrolling(); });
}

Node& scrollMapTo(Harness& game, const std::string& name)
{
    Node& place = game.waitFor(name);
    const Vec2 grip{kFreeEdge, VisibleRect::center().y};
    game.waitUntil(name + " to scroll into view", [&] {
        const float gap = grip.y - place.getWorldCenter().y;
        const float before = place.getWorldCenter().y;
        // Within 150 points of the middle no drag is made. A gap of 700 takes two drags of 300,
        // leaving 100 if the map follows the finger.
        if (std::abs(gap) > kLongestDrag / 2)
            game.drag(grip, grip + Vec2{0, std::clamp(gap, -kLongestDrag, kLongestDrag)});
        // Ends when a round has not moved the place: either it was near enough, or the map has
        // reached its end and can bring it no closer.
        return place.getWorldCenter().y == before;
    });
    return place;
}

void tapLevel(Harness& game, int number)
{
    game.tap(scrollMapTo(game, "level_" + std::to_string(number)));
}

void enterLevel(Harness& game, int number)
{
    waitForMap(game);
    tapLevel(game, number);
    game.waitForNo<MapScene>();
    game.waitFor<Scene>();
}

void tapShopBuilding(Harness& game)
{
    game.tap(scrollMapTo(game, "shop"));
}

void openAlbum(Harness& game)
{
    game.tap("icon_album");
    game.waitFor<AlbumScene>();
}
