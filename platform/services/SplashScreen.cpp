#include "services/SplashScreen.h"

#include "engine/actions/Actions.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"

using namespace engine;

namespace {
constexpr float kTurnSeconds = 1.6f;
/// Time enough to decode the look on other threads before it is drawn.
constexpr float kLookLeadSeconds = 0.1f;
} // namespace

SplashScreen* SplashScreen::create(const std::string& layout, std::optional<ADS_TYPE> advertisement)
{
    return createWith<SplashScreen>(&SplashScreen::initWithLayout, layout, advertisement);
}

bool SplashScreen::initWithLayout(const std::string& layout, std::optional<ADS_TYPE> advertisement)
{
    Widget* look = nullptr;
    lookPictures_ = TextureCache::get().loadDuring([&] { look = loadLayout(layout); }, false);
    if (!look)
        return false;
    addToUILayer(look);
    if (Node* spinner = look->findByName("spinner"))
        spinner->run(forever(rotateBy(kTurnSeconds, 360)));
    swallowTouches();
    setUpdating(true);

    // A full-screen advertisement is over as soon as it is requested, so there is none to wait for.
    if (advertisement)
        AdsManager::getInstance()->showAds(*advertisement);
    return true;
}

void SplashScreen::loadImageAsync(const std::string& sheet)
{
    SpriteFrameCache::get().addSheetAsync(this, sheet, countLoad());
}

void SplashScreen::loadArmatureFileAsync(const std::string& file)
{
    ArmatureLibrary::get().loadAsync(this, file, countLoad());
}

/// Counts one more load, and returns what reports its arrival.
std::function<void()> SplashScreen::countLoad()
{
    ++pendingLoads_;
    return [this] { --pendingLoads_; };
}

void SplashScreen::update(float)
{
    if (pendingLoads_ > 0)
        return prepareLook();
    closeCallback_();
    removeFromParent();
}

void SplashScreen::prepareLook()
{
    if (lookPictures_.empty() || Director::get().getSecondsUntilVisible(getScene()) > kLookLeadSeconds)
        return;
    for (const Ref<Texture>& picture : std::exchange(lookPictures_, {}))
        TextureCache::get().prepare(*picture);
}
