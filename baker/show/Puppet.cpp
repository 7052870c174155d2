/*
 * Poses the bones of an armature at a frame and paints their pictures into tiles. The constructor
 * renders all art once; after that, posing gives each bone a matrix, an opacity and a pointer into
 * the shared renderings, the bounds of the poses give the view, and drawing paints the bones
 * through that view. The renderings are keyed by the addresses of the armature's displays, so the
 * armature must outlive the puppet and its bones and displays must stay where they are.
 */
#include "show/Puppet.h"

#include "armature/Movement.h"
#include "armature/Placement.h"
#include "core/Parallel.h"

#include <cmath>

namespace baker {
namespace {

constexpr double kMargin = 10;
constexpr double kLongestSide = 1400;
constexpr double kPivotRadius = 4;

} // namespace

Puppet::Puppet(const Armature& armature, Bakery& bakery) : armature_(armature)
{
    std::vector<const Display*> pictures;
    for (const Bone& bone : armature.bones) {
        for (const Display& display : bone.displays) {
            // Every display gets an entry before the parallel part, which then only fills entries
            // and never changes the map itself. An entry whose image stays empty stands for an
            // invisible display or for art that failed.
            renderings_.emplace(&display, Rendering{Image(), display.invisibleBox});
            if (display.art)
                pictures.push_back(&display);
        }
    }
    inParallel(pictures.size(), [&](size_t i) {
        const Job job = renderJob(*pictures[i]->art, armature.density);
        bakery.attempt(job.source, [&] { renderings_.at(pictures[i]) = fetchRendering(job, bakery); });
    });
}

Tile Puppet::rest(bool marked) const
{
    const Pose atRest = pose({}, 0);
    return {armature_.names.front(), draw(atRest, bounds({atRest}), marked)};
}

std::vector<Tile> Puppet::film(const Movement& movement, int count) const
{
    // A movement has `frames` + 1 distinct frames, counting both ends; asking for more would
    // repeat some.
    count = std::min(count, movement.frames + 1);
    // The first tile shows frame 0 and the last shows the final frame: 10 frames in 6 tiles give
    // 0, 2, 4, 6, 8, 10. The `max` avoids a division by zero for a single tile.
    const auto frameAt = [&](int i) { return movement.frames * i / std::max(1, count - 1); };
    std::vector<Pose> poses;
    for (int i = 0; i < count; ++i)
        poses.push_back(pose(movement, frameAt(i)));
    const Box view = bounds(poses);
    std::vector<Tile> tiles(count);
    inParallel(count, [&](int i) {
        tiles[i] = {movement.name + " @" + std::to_string(frameAt(i)), draw(poses[i], view, false)};
    });
    return tiles;
}

Puppet::PosedBone Puppet::poseBone(const Bone& bone, const Movement& movement, int frame) const
{
    const auto track = movement.tracks.find(bone.name);
    const auto value = [&](const char* channel, double rest) {
        return track == movement.tracks.end() ? rest : sample(track->second, channel, frame, rest);
    };
    // Starts from a copy of the parent's pose, so its matrix and opacity are inherited. Its `bone`
    // and `shown` are replaced below, so a hidden parent does not hide its children.
    PosedBone posed = bone.parent.empty() ? PosedBone() : poseBone(*armature_.findBone(bone.parent), movement, frame);
    posed.bone = &bone;
    // Cairo applies the last step first: a point is moved so that the pivot is the origin, then
    // scaled, turned, and put back with the offset. With pivot 100, offset 5 and scale 2, x = 110
    // goes to 10, 20 and 125.
    cairo_matrix_translate(&posed.matrix, bone.pivot.x + value("x", 0), bone.pivot.y + value("y", 0));
    cairo_matrix_rotate(&posed.matrix, radians(value("rotation", 0)));
    cairo_matrix_scale(&posed.matrix, value("scaleX", 1), value("scaleY", 1));
    cairo_matrix_translate(&posed.matrix, -bone.pivot.x, -bone.pivot.y);
    posed.opacity *= value("opacity", 1);
    // A negative number hides the bone; any other must be an index into its displays.
    const int display = static_cast<int>(value("display", bone.shown));
    posed.shown = display < 0 ? nullptr : &renderings_.at(&bone.displays[display]);
    return posed;
}

Puppet::Pose Puppet::pose(const Movement& movement, int frame) const
{
    Pose pose;
    for (const Bone& bone : armature_.bones)
        pose.push_back(poseBone(bone, movement, frame));
    return pose;
}

Box Puppet::bounds(const std::vector<Pose>& poses)
{
    std::optional<Box> all;
    for (const Pose& pose : poses) {
        for (const PosedBone& posed : pose) {
            if (!posed.shown)
                continue;
            const Box box = Placement(posed.matrix).apply(posed.shown->box);
            all = unite(all.value_or(box), box);
        }
    }
    const Box box = all.value_or(Box());
    return {box.x - kMargin, box.y - kMargin, box.width + 2 * kMargin, box.height + 2 * kMargin};
}

Image Puppet::draw(const Pose& pose, const Box& view, bool marked)
{
    // A view 2800 points long is drawn at half a pixel a point, to keep to 1400 pixels.
    const double scale = std::min(kDefaultDensity, kLongestSide / std::max(view.width, view.height));
    Image image(static_cast<int>(std::ceil(view.width * scale)), static_cast<int>(std::ceil(view.height * scale)));
    // Each bone gets a fresh canvas, so no transformation carries over to the next.
    const auto canvasFor = [&](const PosedBone& posed) {
        Canvas canvas = image.canvas();
        cairo_scale(canvas.get(), scale, scale);
        cairo_translate(canvas.get(), -view.x, -view.y);
        cairo_transform(canvas.get(), &posed.matrix);
        return canvas;
    };
    for (const PosedBone& posed : pose) {
        if (!posed.shown || posed.shown->image.width() == 0)
            continue;
        // Painting a picture shrunk to almost nothing fails, and spoils the whole image.
        if (std::abs(posed.matrix.xx * posed.matrix.yy - posed.matrix.xy * posed.matrix.yx) < 1e-6)
            continue;
        const auto& [art, box] = *posed.shown;
        const Canvas canvas = canvasFor(posed);
        cairo_translate(canvas.get(), box.x, box.y);
        // The picture has its own density, so its pixels are fitted to its box: 200 pixels across
        // 100 points are halved.
        cairo_scale(canvas.get(), box.width / art.width(), box.height / art.height());
        cairo_set_source_surface(canvas.get(), art.surface(), 0, 0);
        cairo_paint_with_alpha(canvas.get(), posed.opacity);
    }
    // Marks come after all pictures, so that none is painted over.
    if (marked)
        for (const PosedBone& posed : pose)
            mark(posed, canvasFor(posed).get());
    return image;
}

void Puppet::mark(const PosedBone& posed, cairo_t* canvas)
{
    const bool isInvisible = posed.shown && posed.shown->image.width() == 0;
    cairo_set_source_rgb(canvas, isInvisible ? 0.9 : 0, 0, isInvisible ? 0 : 0.6);
    if (posed.shown)
        cairo_rectangle(canvas, posed.shown->box.x, posed.shown->box.y, posed.shown->box.width,
                        posed.shown->box.height);
    // The outline and the pivot are placed through the bone's matrix, which is then dropped, so
    // that line, dot and name keep their size in pixels however the bone is scaled. Cairo keeps a
    // path already laid where it is.
    Point pivot = posed.bone->pivot;
    cairo_user_to_device(canvas, &pivot.x, &pivot.y);
    cairo_identity_matrix(canvas);
    cairo_set_line_width(canvas, 1);
    cairo_stroke(canvas);
    cairo_arc(canvas, pivot.x, pivot.y, kPivotRadius, 0, radians(360));
    cairo_fill(canvas);
    writeLabel(canvas, posed.bone->name, pivot.x + kPivotRadius, pivot.y - kPivotRadius);
}

} // namespace baker
