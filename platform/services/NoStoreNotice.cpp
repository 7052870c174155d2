/*
 * Adds a named overlay to the running scene and removes it again on a touch's end or the back
 * key's second call.
 */
#include "services/NoStoreNotice.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"

using namespace engine;

namespace {
constexpr auto kLayout = "UI/no_store.ExportJson";
constexpr auto kName = "noStoreNotice";
constexpr int kAboveEverything = 1000;
constexpr float kPopSeconds = 0.25f;
} // namespace

void NoStoreNotice::show()
{
    Scene* scene = Director::get().getRunningScene();
    // The name set in init is what this search finds, so repeated requests do not stack notices.
    if (scene && !scene->getChildByName(kName))
        scene->addChild(engine::create<NoStoreNotice>(), kAboveEverything);
}

bool NoStoreNotice::init()
{
    Widget* look = loadLayout(kLayout);
    if (!look)
        return false;
    setName(kName);
    addToUILayer(look);
    if (Node* box = look->findByName("box")) {
        box->setScale(0);
        box->run(scaleTo(kPopSeconds, 1, ease::backOut));
    }
    // Claiming every touch at its start is what brings its end here.
    addTouchListener(
        {.began = [](const Touch&) { return true; }, .ended = [this](const Touch&) { removeFromParent(); }});
    return true;
}

// The exchange yields the flag's old value: false on the first call, which only sets it, and true
// on the second, which closes the notice.
bool NoStoreNotice::onBackKeyDown()
{
    // It stays until the key comes up, or the screen beneath would hear that.
    if (std::exchange(backKeyHeld_, true))
        removeFromParent();
    return true;
}
