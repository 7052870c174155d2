#include "FrontEnd/LoadingScene.h"

#include "AdapterScreen.h"
#include "FrontEnd/HomeScene.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr const char* kPicture = "ui_loading.jpg";
/// Continues the picture in windows that are wider or taller than the design box.
constexpr const char* kBackdrop = "loading_backdrop.jpg";
constexpr const char* kCaption = "loading.png";
constexpr const char* kDot = "point.png";

constexpr Vec2 kCaptionPlace{350, 200};
constexpr Vec2 kFirstDotPlace{460, 190};
constexpr Vec2 kDotSpacing{20, 0};
constexpr int kDotCount = 3;
/// A step for each dot, one on which all rest, and one on which they vanish.
constexpr int kDotCycle = kDotCount + 2;
constexpr float kDotSeconds = 0.3f;
/// The first frame has the processor to itself.
constexpr float kPreloadDelay = 0.5f;
constexpr float kShowSeconds = 5;

Sprite* addPicture(Node& parent, const char* file, Vec2 place, int z = 0)
{
    Sprite* sprite = Sprite::create(file);
    if (sprite) {
        sprite->setName(file);
        sprite->setPosition(place);
        parent.addChild(sprite, z);
    }
    return sprite;
}

} // namespace

bool LoadingScene::init()
{
    Sprite* picture = addPicture(*this, kPicture, designCenter());
    if (!picture)
        return false;
    // A missing picture is a broken installation, which the launch reports instead of showing half a screen.
    if (getContentSize() != kDesignSize && !addPicture(*this, kBackdrop, designCenter(), -1))
        return false;
    if (!addPicture(*picture, kCaption, kCaptionPlace))
        return false;
    for (int i = 0; i < kDotCount; ++i) {
        Sprite* dot = addPicture(*picture, kDot, kFirstDotPlace + kDotSpacing * static_cast<float>(i));
        if (!dot)
            return false;
        dot->setVisible(false);
        dots.emplace_back(dot);
    }

    every(kDotSeconds, "changeDots", [this] { changeDots(); });
    after(kPreloadDelay, "preloadHome", HomeScene::preload);
    after(kShowSeconds, "jumpToHome", [this] { jumpToHome(); });
    return true;
}

void LoadingScene::changeDots()
{
    if (dotStep < kDotCount) {
        dots[dotStep]->setVisible(true);
    } else if (dotStep == kDotCycle - 1) {
        for (Sprite* dot : dots)
            dot->setVisible(false);
    }
    dotStep = (dotStep + 1) % kDotCycle;
}

void LoadingScene::jumpToHome()
{
    Director::get().replaceScene(HomeScene::createScene());
}
