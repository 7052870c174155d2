/*
 * Opens a chosen screen directly, looked up by name in one table that also supplies the list of
 * valid names. Each entry pairs a name with a function that builds the scene and loads what that
 * screen expects to find. Screens that lie over the map are pushed onto a running map, and the
 * others are run on their own.
 */
#include "App/StartScreens.h"

#include "FrontEnd/AlbumScene.h"
#include "FrontEnd/HomeScene.h"
#include "FrontEnd/LoadingScene.h"
#include "FrontEnd/MapScene.h"
#include "FrontEnd/MiniGamesScene.h"
#include "FrontEnd/StoryScene.h"
#include "LevelFramework/CustomLevelLayer.h"
#include "MiniGames/MiniGameLayer.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

struct StartScreen {
    const char* name;
    // A plain function pointer without arguments, so creators that need some are wrapped in a
    // function, a template or a lambda without captures.
    Scene* (*create)();
    /// Whether it lies over the map, to which its back button leads.
    bool overMap = false;
};

Scene* createMap()
{
    return MapScene::createScene(ADS_TYPE_CROSSPROMO, false);
}

Scene* createAlbum()
{
    // The album reads `s_Photo` while it is being initialised, so the list must be filled before
    // the scene is created.
    AlbumScene::listPhotos();
    return AlbumScene::createScene(true);
}

template <MiniGameIndex kIndex>
Scene* createMiniGame()
{
    return MiniGameLayer::createSceneOf(kIndex);
}

// Level names count from 1 but the level layers from 0, so "level1" asks for layer 0 and "level6"
// for layer 5.
template <int kNumber>
Scene* createLevel()
{
    return Scene::holding(CustomLevelLayer::getLevelLayer(kNumber - 1));
}

// `startScreenNames` returns the names in this order. Names must be unique, since the search stops
// at the first match.
constexpr StartScreen kStartScreens[] = {
    {"loading", LoadingScene::createScene},
    {"home", HomeScene::createScene},
    {"story", [] { return StoryScene::createScene(); }},
    {"map", createMap},
    {"level1", createLevel<1>},
    {"level2", createLevel<2>},
    {"level3", createLevel<3>},
    {"level4", createLevel<4>},
    {"level5", createLevel<5>},
    {"level6", createLevel<6>},
    {"album", createAlbum, true},
    {"chooser", MiniGamesScene::createScene, true},
    {"flying", createMiniGame<kFlyingGame>, true},
    {"hopping", createMiniGame<kFrogGame>, true},
    {"sorting", createMiniGame<kSortingGame>, true},
    {"mole", createMiniGame<kMoleGame>, true},
    {"racing", createMiniGame<kRacingGame>, true},
    {"climbing", createMiniGame<kClimbingGame>, true},
    {"tiles", createMiniGame<kTilesGame>, true},
};

} // namespace

std::vector<std::string> startScreenNames()
{
    std::vector<std::string> names;
    for (const StartScreen& screen : kStartScreens)
        names.emplace_back(screen.name);
    return names;
}

bool startAtScreen(const std::string& name)
{
    for (const StartScreen& screen : kStartScreens) {
        // Compares the text exactly, so "Map" does not find "map".
        if (name == screen.name) {
            // The map starts first, so that the music is that of the screen above it.
            if (screen.overMap)
                Director::get().run(createMap());
            Scene* scene = screen.create();
            // Pushing keeps the map underneath, so a screen that pops itself, as the album does,
            // returns to it.
            if (screen.overMap)
                Director::get().pushScene(scene);
            else
                Director::get().run(scene);
            return scene != nullptr;
        }
    }
    logError("there is no screen called \"%s\"", name.c_str());
    return false;
}
