/*
 * Wipes from one clipped picture to the next by moving all the windows down by the same distance.
 * `shape` is the index of the picture shown. A change is one beginChange, then the sweeps, then
 * one endChange, which adds one to `shape` and puts the windows back in line whatever distance was
 * swept.
 */
#include "Levels/Level1/ChangingBody.h"

#include "AdapterScreen.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "layers/ClipLayer.h"

using namespace engine;

namespace {

// In the design box.
constexpr Rect kBody = Rect::around({320, 630}, {501, 874});
// Fifteen points below the top of kBody, which is at 630 + 437 = 1067.
constexpr Vec2 kGlitterStart{320, 1052};

constexpr auto kGlitter = "Levels/Level1/magictail.plist";

ClipLayer* makeWindow(const char* file)
{
    Sprite* picture = Sprite::create(file);
    if (!picture)
        return nullptr;
    picture->setPosition(designPoint(kBody.center()));
    ClipLayer* window = ClipLayer::create(kBody.size, {});
    window->addChild(picture);
    return window;
}

} // namespace

bool ChangingBody::init()
{
    body1Window = makeWindow(kPictures[0]);
    body2Window = makeWindow(kPictures[1]);
    body3Window = makeWindow(kPictures[2]);
    if (!body1Window || !body2Window || !body3Window)
        return false;
    for (ClipLayer* window : windows())
        addChild(window);
    bodyOrigin = designPoint(kBody.origin);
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
    const auto all = windows();
    for (int i = 0; i < std::ssize(all); ++i) {
        // With shape 1 the windows are offset by -874, 0 and 874, so the next one waits right
        // above the current one.
        const Vec2 raised{0, static_cast<float>(i - shape) * kBody.size.height};
        all[i]->setCutOriginByAnchor(bodyOrigin + raised, {});
        all[i]->setVisible(i == shape);
    }
}

void ChangingBody::beginChange()
{
    // There must be a next shape: `shape` may be 0 or 1 here, and 2 would index past the array.
    windows()[shape + 1]->setVisible(true);
    tailParticle->setPosition(designPoint(kGlitterStart));
    glittering = false;
}

void ChangingBody::sweep(float distance)
{
    const Vec2 down{0, -distance};
    for (ClipLayer* window : windows())
        window->setCutMove(down);
    // The glitter takes the same step as the windows, which keeps it on the border.
    tailParticle->setPosition(tailParticle->getPosition() + down);
    showGlitterInDesignBox();
}

// The border starts above the design box. A taller window shows it there too, running over nothing but her wall, so
// the glitter waits, unseen in every window, until the border comes down into the box.
void ChangingBody::showGlitterInDesignBox()
{
    if (glittering || tailParticle->getPosition().y > designPoint({0, kDesignSize.height}).y)
        return;
    glittering = true;
    tailParticle->restart();
}

void ChangingBody::endChange()
{
    ++shape;
    stackWindows();
    tailParticle->stop();
}
