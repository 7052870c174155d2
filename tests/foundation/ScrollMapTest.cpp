/*
 * Checks a tile map that scrolls vertically: where its objects lie, the automatic run from top to
 * bottom, dragging, and a map too short to scroll. The map's position runs from window height
 * minus map height, which shows its top, up to 0, which shows its bottom.
 */
#include "libs/vrk_extends/ScrollMap.h"

#include "support/Harness.h"

using namespace engine;
using namespaceKW::ScrollMap;

namespace {

struct ScrollMapTest : testing::Test {
    int arrivals = 0;
    Harness harness;

    /// A map that is 700 points wide and 5 a row high.
    ScrollMap& showMap(int rows)
    {
        const auto ground = harness.fixture("ground.png", "");
        Image(4, 4).save(ground);
        const auto file = harness.fixture("map.tmx", "<map width='7' tilewidth='100' tileheight='5' height='" +
                                                         std::to_string(rows) + R"('><objectgroup name='levels'>
            <object name='b' x='10' y='30' height='20'/><object name='a' x='5' y='100'/></objectgroup></map>)");
        return *harness.show(ScrollMap::createWithBg(file, ground));
    }
};

TEST_F(ScrollMapTest, ObjectsKeepTheirOrderAndAreMeasuredFromTheBottom)
{
    const TileMap& map = *showMap(200).getTMXTiledMap();
    const auto& objects = *map.getObjectGroup("levels");
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0].name, "b");
    // 200 rows of 5 make 1000 points. The file measures y downwards, so the lower edge of "b" is
    // at 1000 - 30 - 20 = 950.
    EXPECT_EQ(objects[0].position, (Vec2{10, 950}));
    EXPECT_EQ(objects[1].position, (Vec2{5, 900}));
    EXPECT_FALSE(map.getObjectGroup("building"));

    EXPECT_FALSE(ScrollMap::createWithBg(harness.fixture("bad.tmx", "<map/>"), "none.png"));
    EXPECT_EQ(harness.takeErrors().size(), 1u);
}

TEST_F(ScrollMapTest, ItRunsFromTopToBottomOnceAndRefusesATouchThatBeganMeanwhile)
{
    ScrollMap& map = showMap(213);
    const Node& ground = *map.getTMXTiledMap();
    map.scrollTop2Bottom(10, [this] { ++arrivals; });
    // 213 rows are 1065 high, 105 more than the window.
    EXPECT_EQ(ground.getPosition(), (Vec2{320, -105}));
    harness.press({300, 500});
    // Ignored while the first run lasts: neither its speed nor its callback takes effect.
    map.scrollTop2Bottom(1, [this] { arrivals += 100; });
    harness.slideFinger({300, 400}, 9);
    EXPECT_EQ(ground.getPosition().y, -5);
    EXPECT_EQ(arrivals, 0);

    harness.slideFinger({300, 300});
    // The last step would lead from -5 to 5 and is cut off at 0. The finger went down during the
    // run, so its movement does not drag the map even now.
    EXPECT_EQ(ground.getPosition().y, 0);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(map.isMapScrolling());
}

TEST_F(ScrollMapTest, ADragMovesItVerticallyWithinItsEnds)
{
    const Node& ground = *showMap(213).getTMXTiledMap();
    // Each pull starts where the previous one ended: -60, then -360 held at -105, then 195 held at
    // 0. The finger also moves 100 sideways, which the map ignores.
    for (const auto& [pull, y] : {std::pair{-60.f, -60.f}, {-300.f, -105.f}, {300.f, 0.f}}) {
        harness.drag({300, 500}, {400, 500 + pull});
        EXPECT_TRUE(isNear(ground.getPosition(), {320, y}));
    }
}

TEST_F(ScrollMapTest, AMapShorterThanTheWindowHangsFromTheTop)
{
    ScrollMap& map = showMap(100);
    map.scrollTop2Bottom(10, [this] { ++arrivals; });
    harness.step();
    EXPECT_EQ(arrivals, 1);
    harness.drag({300, 500}, {300, 100});
    // 500 points of map under a window top of 960 leave it at 460. With no way to go, the run
    // reports its arrival at once and a drag changes nothing.
    EXPECT_EQ(map.getTMXTiledMap()->getPosition().y, 460);
}

} // namespace
