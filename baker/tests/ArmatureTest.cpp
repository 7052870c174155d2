#include "show/Show.h"
#include "tests/Workshop.h"

#include <nlohmann/json.hpp>

namespace baker {
namespace {

using Json = nlohmann::json;

class Armatures : public Workshop {
protected:
    Json bakedJson(const fs::path& name) { return Json::parse(readFile(resources / name)); }
};

TEST_F(Armatures, AreTurnedToYUpWithBonesRelativeToTheirParents)
{
    writeSvg("level/a.svg", R"(<armature name="crab" file="x/crab.ExportJson">
        <bone name="claw" parent="body" pivot="30 -20" shown="1">
          <display box="20 -50 40 40"/>
          <display><rect x="30" y="-40" width="10" height="20" fill="red"/></display>
        </bone>
        <bone name="body" pivot="10 5"/>
        <movement name="wave" loop="true">
          <track bones="b*, claw">0,40: y=-80; 20 out: y=0</track>
          <track bones="claw" delay="5">0: scale=2 display=-1</track>
          <event frame="10" name="snap" bone="claw"/>
        </movement></armature>)");
    ASSERT_EQ(tryBake(), "");

    Json json = bakedJson("x/crab.ExportJson");
    Json& art = json["armatures"][0]["bones"][0]["displays"][1];
    EXPECT_EQ(sizeOf(frame("x/crab0.plist", art["frame"])), std::pair(20, 40));
    art.erase("frame");
    EXPECT_EQ(json, Json::parse(R"({"sheets": ["crab0.plist"], "armatures": [{"name": "crab",
        "bones": [{"name": "claw", "parent": "body", "position": [20, 25], "shown": 1,
                   "displays": [{"size": [40, 40], "anchor": [0.25, 0.25]}, {"anchor": [0, 0]}]},
                  {"name": "body", "position": [10, -5], "shown": -1, "displays": []}],
        "movements": [{"name": "wave", "frames": 40, "loop": true,
            "tracks": {"body": {"y": [[0, 80], [20, 0, "out"], [40, 80]]},
                       "claw": {"y": [[0, 80], [20, 0, "out"], [40, 80]], "scaleX": [[5, 2]], "scaleY": [[5, 2]],
                                "display": [[5, -1]]}},
            "events": [{"frame": 10, "bone": "claw", "name": "snap"}]}]}]})"));
}

TEST_F(Armatures, PlaceARigWithItsArtPivotsBoxesAndTracks)
{
    writeSvg("library/rig.svg", R"(
        <template id="arm"><bone name="arm" pivot="20 0" box="20 0 40 20"><rect x="20" width="8" height="20" fill="red"/></bone></template>
        <template id="wave"><track bones="arm">10: x=8 y=4 rotation=30</track></template>)");
    writeSvg("level/a.svg", R"svg(<armature name="a" file="a.ExportJson"><bone name="body"/>
        <include href="#arm" parent="body" transform="translate(100 50) scale(-.5 .5)"/>
        <movement name="m"><include href="#wave"/></movement></armature>)svg");
    ASSERT_EQ(tryBake(), "");

    const Json armature = bakedJson("a.ExportJson")["armatures"][0];
    const Json& arm = armature["bones"][1];
    EXPECT_EQ(arm["parent"], "body");
    EXPECT_EQ(arm["position"], Json({90, -50}));
    EXPECT_EQ(arm["displays"][0]["anchor"], Json({1, 1}));
    const Image art = frame("a0.plist", arm["displays"][0]["frame"]);
    ASSERT_EQ(sizeOf(art), std::pair(40, 20));
    EXPECT_EQ(art.pixel(36, 10), kRed);
    EXPECT_EQ(armature["movements"][0]["tracks"]["arm"],
              Json::parse(R"({"x": [[10, -4]], "y": [[10, -2]], "rotation": [[10, -30]]})"));
}

TEST_F(Armatures, ShareAFileAndItsPicturesOnAsManyPagesAsNeeded)
{
    for (const std::string name : {"one", "two"})
        writeSvg("level/" + name + ".svg", "<armature name='" + name + R"(' file="a.ExportJson">
            <bone each="fill=red,blue" name="${fill}" box="0 0 1030 1030"><rect width="1030" height="1030" fill="${fill}"/></bone>
            </armature>)");
    ASSERT_EQ(tryBake(), "");
    const Json json = bakedJson("a.ExportJson");
    EXPECT_EQ(json["sheets"], Json({"a0.plist", "a1.plist"}));
    EXPECT_EQ(json["armatures"][0]["bones"], json["armatures"][1]["bones"]);
}

TEST_F(Armatures, CanBeWatchedWhileOtherSourcesAreBroken)
{
    writeSvg("map/broken.svg", "<picture>");
    writeSvg("level/a.svg", R"(<armature name="a" file="a.ExportJson">
        <bone name="dot" parent="root"><rect width="10" height="10" fill="red"/></bone><bone name="root"/>
        <movement name="fall"><track bones="root">0: y=0; 2 linear: y=100</track></movement></armature>)");
    Bakery bakery(cache);
    const std::vector<Tile> tiles = tilesFor({assets / "level/a.svg", "a/fall"}, assets, bakery);
    EXPECT_THAT(bakery.errors(), testing::IsEmpty());
    ASSERT_EQ(tiles.size(), 3U);
    EXPECT_EQ(tiles[1].image.ink().y - tiles[0].image.ink().y, 100);
    EXPECT_EQ(tiles[2].image.ink().y - tiles[0].image.ink().y, 200);
    EXPECT_GT(contactSheet(tiles).width(), 3 * tiles[0].image.width());
}

} // namespace
} // namespace baker
