/*
 * Paints a stroke in two passes through a scratch texture. The line becomes a list of brush boxes;
 * the first pass cuts the target to them in stroke_, and the second erases the same boxes from the
 * canvas and adds the cut picture.
 */
#include "paint/Scribble.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

constexpr float kStampsPerBrushWidth = 4;

void draw(Renderer& renderer, Texture& picture, const Rect& box, Blend blend)
{
    renderer.drawTexture(picture, {{}, {1, 1}}, box, {}, kWhite, blend);
}

} // namespace

bool Scribble::useBrush(const std::string& path, float scale)
{
    Texture* brush = TextureCache::get().load(path);
    if (!brush)
        return false;
    brush_ = brush;
    brushSize_ = brush->getSize() * scale;
    return true;
}

bool Scribble::useTarget(const std::string& path)
{
    Texture* target = TextureCache::get().load(path);
    if (target)
        target_ = target;
    return target != nullptr;
}

void Scribble::paint(RenderTexture& canvas, Vec2 from, Vec2 to)
{
    if (!brush_ || !target_)
        return;
    const Rect whole{{}, canvas.getSize()};
    // Boxes wholly outside the canvas are left out, so an empty list means that the stroke misses
    // it.
    const std::vector<Rect> stamps = stampsAlong(from, to, whole);
    if (stamps.empty())
        return;
    const auto stampAndDraw = [&](RenderTexture& onto, Blend brushBlend, Texture& picture, Blend pictureBlend) {
        onto.paint([&](Renderer& renderer) {
            renderer.pushClip(stamps.front().united(stamps.back()).grown(1));
            for (const Rect& box : stamps)
                draw(renderer, *brush_.get(), box, brushBlend);
            draw(renderer, picture, whole, pictureBlend);
            renderer.popClip();
        });
    };

    // The scratch texture is reused until a canvas of another pixel size comes.
    if (!stroke_ || stroke_->getPixelSize() != canvas.getPixelSize())
        stroke_ = make<RenderTexture>(canvas.getPixelSize(), canvas.getDensity());
    // Stamps left from the previous stroke would let the target through there again.
    stroke_->clear();
    stampAndDraw(*stroke_.get(), Blend::Normal, *target_.get(), Blend::Inside);
    // Where the brush's opacity is 0.3, the canvas keeps 0.7 of its colour and gains 0.3 of the
    // target's, so a spot that already shows the target stays as it is.
    stampAndDraw(canvas, Blend::Erase, *stroke_.get(), Blend::Additive);
}

std::vector<Rect> Scribble::stampsAlong(Vec2 from, Vec2 to, const Rect& within) const
{
    // A brush 50 wide gives a spacing of 12. The minimum of 1 keeps the loop moving for brushes
    // narrower than 4.
    const float spacing = std::max(1.f, std::floor(brushSize_.width / kStampsPerBrushWidth));
    const float length = (to - from).length();
    std::vector<Rect> stamps;
    const auto stampAt = [&](Vec2 point) {
        if (const Rect box = Rect::around(point, brushSize_); box.intersects(within))
            stamps.push_back(box);
    };
    for (float way = 0; way < length; way += spacing)
        stampAt(lerp(from, to, way / length));
    // The loop stops short of the end: length 30 at spacing 12 stamps at 0, 12 and 24, then here
    // at 30. A stroke of no length skips the loop and its division, and stamps once.
    stampAt(to);
    return stamps;
}
