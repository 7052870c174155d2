#include "Levels/Level1/ChangingBody.h"

#include "AdapterScreen.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "layers/ClipLayer.h"

using namespace engine;

namespace {

// In the design box.
constexpr Rect kBody = Rect::around({320, 630}, {501, 874});
constexpr Vec2 kGlitterStart{320, 1052};

constexpr auto kGlitter = "Levels/Level1/magictail.plist";

} // namespace

bool ChangingBody::init()
{
    for (std::size_t i = 0; i < windows.size(); ++i) {
        Sprite* picture = Sprite::create(kPictures[i]);
        if (!picture)
            return false;
        picture->setPosition(designPoint(kBody.center()));
        windows[i] = ClipLayer::create(kBody.size, {});
        windows[i]->addChild(picture);
        addChild(windows[i]);
    }
    stackWindows();

    tailParticle = ParticleSystem::create(kGlitter);
    if (!tailParticle)
        return false;
    tailParticle->stop();
    addChild(tailParticle);
    return true;
}

void ChangingBody::stackWindows()
{
    for (int i = 0; i < std::ssize(windows); ++i) {
        const Vec2 raised{0, static_cast<float>(i - shape) * kBody.size.height};
        windows[i]->setCutOriginByAnchor(designPoint(kBody.origin + raised), {});
        windows[i]->setVisible(i == shape);
    }
}

void ChangingBody::beginChange()
{
    windows[shape + 1]->setVisible(true);
    tailParticle->setPosition(designPoint(kGlitterStart));
    tailParticle->restart();
}

void ChangingBody::sweep(float distance)
{
    const Vec2 down{0, -distance};
    for (ClipLayer* window : windows)
        window->setCutMove(down);
    tailParticle->setPosition(tailParticle->getPosition() + down);
}

void ChangingBody::endChange()
{
    ++shape;
    stackWindows();
    tailParticle->stop();
}
