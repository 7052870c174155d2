#include "engine/render/QuadTiles.h"

#include <tuple>

namespace engine::tiles {
void drawPart(const Quad& quad, const Surface& surface, const Rect& area, std::vector<Quad>& parts)
{
    const auto& [a, b, c, d] = quad.corners;
    const auto within = [&](Vec2 corner) {
        return surface.vertexAt(
            {std::clamp(corner.x, area.minX(), area.maxX()), std::clamp(corner.y, area.minY(), area.maxY())});
    };
    const Quad part{{within(b.world), within(a.world), within(d.world), within(c.world)}};
    if (part.corners[0].world.x != part.corners[1].world.x && part.corners[0].world.y != part.corners[2].world.y)
        parts.push_back(part);
}

TileKinds::TileKinds(const Quad& quad, const Coverage& coverage, float tileSide, Size points)
    : surface_(quad), coverage_(coverage), tileSide_(tileSide), points_(points)
{
    std::tie(firstColumn_, endColumn_) = tilesAlong(quad, &Vec2::x, points.width, tileSide);
    std::tie(firstRow_, endRow_) = tilesAlong(quad, &Vec2::y, points.height, tileSide);
    byAxes_ = endRow_ - firstRow_ <= rows_.size();
    // As `kindInTile` places them.
    const auto middleOf = [&](unsigned tile, float length) {
        const float corner = static_cast<float>(tile) * tileSide;
        const float half = std::min(tileSide, length - corner) / 2;
        return std::pair{corner + half, half};
    };
    if (!byAxes_)
        return;
    for (unsigned column = firstColumn_; column < endColumn_; ++column) {
        const auto [middle, half] = middleOf(column, points.width);
        columns_[column - firstColumn_] = surface_.bandAlong(&Vec2::x, middle, half, coverage);
    }
    for (unsigned row = firstRow_; row < endRow_; ++row) {
        const auto [middle, half] = middleOf(row, points.height);
        rows_[row - firstRow_] = surface_.bandAlong(&Vec2::y, middle, half, coverage);
    }
}

/// What the quad shows in a tile, whatever lies in front of it.
Coverage::Kind TileKinds::kindInTile(unsigned column, unsigned row) const
{
    const Vec2 corner = Vec2{static_cast<float>(column), static_cast<float>(row)} * tileSide_;
    const Vec2 half =
        Vec2{std::min(tileSide_, points_.width - corner.x), std::min(tileSide_, points_.height - corner.y)} / 2;
    return surface_.kindIn(corner + half, half, coverage_);
}

} // namespace engine::tiles
