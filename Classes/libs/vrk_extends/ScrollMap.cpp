/*
 * Loads a tile map, sets it on the bottom of the visible area and scrolls it by changing only its
 * y, which scroll keeps between minContainerOffset and maxContainerOffset. Drags and the timed run
 * both move the map through scroll, and mapScrolling shuts the drags out until the run ends. The
 * methods use tiledMap without a check, so a successful init has to come first.
 */
#include "libs/vrk_extends/ScrollMap.h"

#include "layers/VisibleRect.h"

using namespace engine;

namespace namespaceKW {
namespace {

constexpr auto kRunTimer = "ScrollMap::scrollTop2Bottom";
constexpr float kRunInterval = 0.01f;

} // namespace

ScrollMap* ScrollMap::createWithBg(const std::string& tmxFile, const std::string& backgroundFile)
{
    return createWith<ScrollMap>(&ScrollMap::initWithBg, tmxFile, backgroundFile);
}

bool ScrollMap::init(const std::string& tmxFile)
{
    tiledMap = TileMap::create(tmxFile);
    if (!tiledMap)
        return false;
    tiledMap->setAnchor(anchor::kBottom);
    tiledMap->setPosition(VisibleRect::bottom());
    addChild(tiledMap);
    initTouchListener();
    return true;
}

bool ScrollMap::initWithBg(const std::string& tmxFile, const std::string& backgroundFile)
{
    if (!init(tmxFile))
        return false;
    setMapBackground(backgroundFile);
    return true;
}

Sprite* ScrollMap::setMapBackground(const std::string& file)
{
    background = Sprite::create(file);
    if (background) {
        background->setAnchor(anchor::kBottomLeft);
        tiledMap->addChild(background, 0);
        // Only the node's size follows the picture. The scroll limits come from getMapSize, so a
        // background of another height leaves them as they were.
        tiledMap->setContentSize(background->getContentSize());
    }
    return background;
}

void ScrollMap::initTouchListener()
{
    const auto drag = [this](const Touch& touch) {
        // A touch that began before a run can still move during it, so the flag is tested here as
        // well as at the start of a touch.
        if (!mapScrolling)
            scroll(touch.delta());
    };
    tiledMap->addTouchListener(
        {.began = [this](const Touch&) { return !mapScrolling; }, .moved = drag, .swallows = false});
}

Vec2 ScrollMap::minContainerOffset() const
{
    const Size visible = VisibleRect::visibleSize();
    const Size map = tiledMap->getMapSize();
    // With a window 1000 high and a map of 1500 at scale 2, y is 1000 - 3000 = -2000. A map
    // shorter than the window gives a positive y.
    return {visible.width - map.width * tiledMap->getScaleX(), visible.height - map.height * tiledMap->getScaleY()};
}

void ScrollMap::scroll(Vec2 delta)
{
    // Not std::clamp: the bounds cross when the map is shorter than the window, and then its top edge wins.
    const float y = std::min(maxContainerOffset().y, tiledMap->getPosition().y + delta.y);
    tiledMap->setPositionY(std::max(minContainerOffset().y, y));
}

void ScrollMap::setMapTop()
{
    tiledMap->setPositionY(minContainerOffset().y);
}

void ScrollMap::scrollTop2Bottom(float step, std::function<void()> done)
{
    // A call during a run leaves that run as it is, and its own done is never called.
    if (std::exchange(mapScrolling, true))
        return;
    setMapTop();
    every(kRunInterval, kRunTimer, [this, step, done = std::move(done)] {
        // scroll caps y at exactly the bottom position, so the test below ends the run on the step
        // that gets there. For a map taller than the window, step has to be positive or the run
        // never ends.
        scroll({0, step});
        if (tiledMap->getPosition().y < maxContainerOffset().y)
            return;
        // Flag and timer are cleared before done is called, so that done can start another run:
        // with the flag still set that call would be ignored, and the new timer has the same name
        // as this one.
        mapScrolling = false;
        cancelTimer(kRunTimer);
        if (done)
            done();
    });
}

} // namespace namespaceKW
