#include "engine/render/DrawQueue.h"

#include <algorithm>
#include <bit>
#include <ranges>

namespace engine {
namespace {

/// In points. Smaller tiles leave out more pixels, but take more triangles.
constexpr float kSmallestTile = 24;
constexpr float kMostColumns = 63;
/// The share of a quad's side that is put down to rounding.
constexpr float kRounding = 1e-6f;

/// Finds places on a quad, which run from 0 to 1 along its two sides.
class Surface {
public:
    explicit Surface(const Quad& quad) : first_(quad.corners[0]), textureSpan_(quad.corners[3].texture - first_.texture)
    {
        const Vec2 across = quad.corners[1].world - first_.world;
        const Vec2 up = quad.corners[2].world - first_.world;
        const float area = across.cross(up);
        perX_ = Vec2{up.y, -across.y} / area;
        perY_ = Vec2{-up.x, across.x} / area;
    }

    Vec2 placeOf(Vec2 world) const { return perX_ * (world.x - first_.world.x) + perY_ * (world.y - first_.world.y); }
    /// How far the places within an upright box reach from that of its middle.
    Vec2 reachOf(Vec2 halfSize) const
    {
        return {std::abs(perX_.x) * halfSize.x + std::abs(perY_.x) * halfSize.y,
                std::abs(perX_.y) * halfSize.x + std::abs(perY_.y) * halfSize.y};
    }
    Vec2 texelAt(Vec2 place) const { return first_.texture + Vec2{place.x * textureSpan_.x, place.y * textureSpan_.y}; }
    Quad::Vertex vertexAt(Vec2 world) const { return {world, texelAt(placeOf(world)), first_.color}; }

    /// What the quad shows within an upright box.
    Coverage::Kind kindIn(Vec2 middle, Vec2 halfSize, const Coverage& coverage) const
    {
        const Vec2 low = placeOf(middle) - reachOf(halfSize);
        const Vec2 high = placeOf(middle) + reachOf(halfSize);
        if (std::max(low.x, low.y) >= 1 || std::min(high.x, high.y) <= 0)
            return Coverage::Kind::Clear;
        const Vec2 one = texelAt({std::max(low.x, 0.0f), std::max(low.y, 0.0f)});
        const Vec2 other = texelAt({std::min(high.x, 1.0f), std::min(high.y, 1.0f)});
        const Coverage::Kind kind = coverage.between({std::min(one.x, other.x), std::min(one.y, other.y)},
                                                     {std::max(one.x, other.x), std::max(one.y, other.y)});
        const bool overEdge = std::min(low.x, low.y) < -kRounding || std::max(high.x, high.y) > 1 + kRounding;
        return overEdge && kind == Coverage::Kind::Opaque ? Coverage::Kind::Mixed : kind;
    }

private:
    Quad::Vertex first_;
    Vec2 textureSpan_;
    Vec2 perX_;
    Vec2 perY_;
};

/// A convex outline. Each cut adds at most one corner.
struct Outline {
    /// What lies above the limit (`side` 1) or below it (-1). New corners lie exactly on it, so that neighbouring
    /// patches leave no seam.
    Outline cut(float Vec2::*axis, float limit, float side) const
    {
        Outline kept;
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2 from = corners[i];
            const Vec2 to = corners[(i + 1) % count];
            const bool inside = (from.*axis - limit) * side >= 0;
            if (inside)
                kept.add(from);
            if (inside != ((to.*axis - limit) * side >= 0)) {
                Vec2 crossing = from + (to - from) * ((limit - from.*axis) / (to.*axis - from.*axis));
                crossing.*axis = limit;
                kept.add(crossing);
            }
        }
        return kept;
    }

    void add(Vec2 corner)
    {
        if (count < corners.size())
            corners[count++] = corner;
    }

    std::array<Vec2, 8> corners;
    std::size_t count = 0;
};

void drawPart(const Quad& quad, const Rect& area, unsigned texture, Blend blend, Batcher& batcher)
{
    const auto& [a, b, c, d] = quad.corners;
    const Outline part = Outline{{a.world, b.world, d.world, c.world}, 4}
                             .cut(&Vec2::x, area.minX(), 1)
                             .cut(&Vec2::x, area.maxX(), -1)
                             .cut(&Vec2::y, area.minY(), 1)
                             .cut(&Vec2::y, area.maxY(), -1);
    const Surface surface(quad);
    const auto vertex = [&](std::size_t i) { return surface.vertexAt(part.corners[std::min(i, part.count - 1)]); };
    // A fan around the first corner, two triangles at a time.
    for (std::size_t i = 1; i + 1 < part.count; i += 2)
        batcher.add({{vertex(i), vertex(0), vertex(i + 1), vertex(i + 2)}}, texture, blend);
}

} // namespace

void DrawQueue::begin(Size points)
{
    points_ = points;
    tileSide_ = std::max(kSmallestTile, std::ceil(points.width / kMostColumns));
    const auto rows = static_cast<std::size_t>(std::ceil(points.height / tileSide_));
    filled_.resize(rows);
    wanted_.resize(rows);
}

void DrawQueue::flush()
{
    std::ranges::fill(filled_, 0);
    for (const Item& item : items_ | std::views::reverse) {
        if (item.large) {
            findWantedTiles(item);
            mergeWantedTiles(item);
        }
    }
    for (const Item& item : items_) {
        if (!item.large)
            batcher_.add(item.quad, item.texture, item.blend);
        for (; !patches_.empty() && patches_.back().item == &item; patches_.pop_back())
            drawPart(item.quad, patches_.back().area, item.texture, item.blend, batcher_);
    }
    items_.clear();
    batcher_.flush();
}

void DrawQueue::findWantedTiles(const Item& item)
{
    const auto& [a, b, c, d] = item.quad.corners;
    const auto tilesAlong = [&](float Vec2::*axis, float length) {
        const auto [low, high] = std::minmax({a.world.*axis, b.world.*axis, c.world.*axis, d.world.*axis});
        return std::views::iota(static_cast<unsigned>(std::clamp(low, 0.0f, length) / tileSide_),
                                static_cast<unsigned>(std::ceil(std::clamp(high, 0.0f, length) / tileSide_)));
    };
    const Surface surface(item.quad);
    const bool clearPixelsCount = item.blend == Blend::Replace || item.blend == Blend::Inside;
    const bool mayFill = (item.blend == Blend::Normal || item.blend == Blend::Replace) && a.color.a == kOpaque;
    const auto columns = tilesAlong(&Vec2::x, points_.width);

    for (const unsigned row : tilesAlong(&Vec2::y, points_.height)) {
        for (const unsigned column : columns) {
            const Row tile = Row{1} << column;
            if (filled_[row] & tile)
                continue;
            const Vec2 corner = Vec2{static_cast<float>(column), static_cast<float>(row)} * tileSide_;
            const Vec2 half =
                Vec2{std::min(tileSide_, points_.width - corner.x), std::min(tileSide_, points_.height - corner.y)} / 2;
            const Coverage::Kind kind = surface.kindIn(corner + half, half, *item.coverage);
            if (kind != Coverage::Kind::Clear || clearPixelsCount)
                wanted_[row] |= tile;
            if (kind == Coverage::Kind::Opaque && mayFill)
                filled_[row] |= tile;
        }
    }
}

/// Each run of tiles grows upwards as far as it can. This uses the wanted tiles up.
void DrawQueue::mergeWantedTiles(const Item& item)
{
    const auto corner = [this](int column, std::size_t row) {
        return Vec2{static_cast<float>(column), static_cast<float>(row)} * tileSide_;
    };
    for (std::size_t row = 0; row < wanted_.size(); ++row) {
        while (wanted_[row] != 0) {
            const int left = std::countr_zero(wanted_[row]);
            const int width = std::countr_one(wanted_[row] >> left);
            const Row run = ((Row{1} << width) - 1) << left;
            std::size_t top = row;
            for (; top < wanted_.size() && (wanted_[top] & run) == run; ++top)
                wanted_[top] &= ~run;
            patches_.push_back({&item, Rect::between(corner(left, row), corner(left + width, top))});
        }
    }
}

} // namespace engine
