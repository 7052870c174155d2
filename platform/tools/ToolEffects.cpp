#include "tools/ToolEffects.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

#include <cmath>
#include <numbers>

using namespace engine;

namespace {

constexpr int kEffectTag = 1;
constexpr float kPopFrom = 0.85f;
constexpr float kPopSeconds = 0.2f;

/// How a shadow falls: how far down and to the side, how wide its soft edge is, and how dark its middle.
struct Fall {
    Vec2 drop;
    float blur;
    float darkness;
};

constexpr Color kShadowColor{40, 20, 70};
constexpr Fall kOnThePlate{{3, -6}, 3, 0.3f};
constexpr Fall kHeld{{10, -18}, 6, 0.22f};

/// The picture of the shown image, darkened. Its soft edge comes from drawing it a few times round a small ring, each
/// faintly, so that the layers add up to the darkness asked for only where they all meet.
class Shadow : public Node {
public:
    Shadow(std::vector<Sprite*> images, const Fall& fall) : fall_(fall)
    {
        for (Sprite* image : images)
            images_.emplace_back(image);
        setColor(kShadowColor);
    }

protected:
    void draw(Renderer& renderer, const Transform& toWorld, Color tint) override
    {
        const Sprite* image = shownImage();
        const SpriteFrame* frame = image ? image->getFrame() : nullptr;
        if (!frame)
            return;
        tint.a = static_cast<std::uint8_t>(std::lround(tint.a * (1 - std::pow(1 - fall_.darkness, 1.f / kCopies))));
        if (tint.a == 0)
            return;

        const Transform imageToWorld = image == getParent() ? toWorld : toWorld * image->getTransformToParent();
        const Size size = frame->getSize();
        const Rect box = Rect::around(image->getContentSize().center() + fall_.drop,
                                      {image->isFlippedX() ? -size.width : size.width, size.height});
        for (int copy = 0; copy < kCopies; ++copy)
            renderer.drawFrame(*frame, {box.origin + spread(copy), box.size}, imageToWorld, tint);
    }

private:
    static constexpr int kRing = 6;
    static constexpr int kCopies = 1 + 2 * kRing;

    /// An image that is the owner, or one of its children that is visible; one that has gone elsewhere does not count.
    const Sprite* shownImage() const
    {
        for (const Weak<Sprite>& each : images_) {
            const Sprite* image = each.get();
            if (image && (image == getParent() || (image->getParent() == getParent() && image->isVisible())))
                return image;
        }
        return nullptr;
    }

    /// The middle, then an inner ring at half the blur, and an outer one at the whole blur turned half a step.
    Vec2 spread(int copy) const
    {
        if (copy == 0)
            return {};
        const bool outer = copy > kRing;
        const float turn = 2 * std::numbers::pi_v<float> * (static_cast<float>(copy) + (outer ? 0.5f : 0)) / kRing;
        const float radius = outer ? fall_.blur : fall_.blur / 2;
        return {radius * std::cos(turn), radius * std::sin(turn)};
    }

    std::vector<Weak<Sprite>> images_; // Weak, since one of them may be the parent.
    Fall fall_;
};

Action swing(float seconds, float degrees)
{
    return sequence(rotateAndBack(seconds, degrees), rotateAndBack(seconds, -degrees));
}

} // namespace

void startToolEffect(const std::string& name, Sprite& image)
{
    image.stopAction(kEffectTag);
    image.setScale(1);
    image.setRotation(0);

    if (name == "shadow") {
        if (Node* owner = image.getParent())
            castShadow(*owner, {&image}, false);
    } else if (name == "pop") {
        image.setScale(kPopFrom);
        image.run(scaleTo(kPopSeconds, 1, ease::backOut), kEffectTag);
    } else if (name == "wiggle") {
        image.run(swing(0.07f, 7), kEffectTag);
    } else if (name == "sway") {
        image.run(forever(swing(0.2f, 4)), kEffectTag);
    } else if (!name.empty() && name != "none") {
        logError("no tool effect is called \"%s\"", name.c_str());
    }
}

void castShadow(Node& owner, std::vector<Sprite*> images, bool lifted)
{
    if (!owner.getChildByTag(kToolShadowTag))
        owner.addChild(make<Shadow>(std::move(images), lifted ? kHeld : kOnThePlate), -1, kToolShadowTag);
}
