/*
 * Maps screen names to scene factories in one table, which serves both the listing of names and
 * the start by name, so the two cannot disagree.
 */
#include "StartScreens.h"

#include "FrontEnd/HomeScene.h"
#include "FrontEnd/LoadingScene.h"
#include "FrontEnd/StoryScene.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

struct StartScreen {
    const char* name;
    Scene* (*create)();
};

// The listing keeps this order. An entry's factory takes no arguments; a lambda without captures
// also converts to the pointer.
constexpr StartScreen kStartScreens[] = {
    {"loading", LoadingScene::createScene},
    {"home", HomeScene::createScene},
    {"story", [] { return StoryScene::createScene(); }},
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
        // Compares the text, case included, so "Home" finds nothing.
        if (name == screen.name) {
            Scene* scene = screen.create();
            Director::get().run(scene);
            return scene != nullptr;
        }
    }
    logError("there is no screen called \"%s\"", name.c_str());
    return false;
}
