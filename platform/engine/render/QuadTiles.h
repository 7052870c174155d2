#pragma once

#include "engine/render/Batcher.h"
#include "engine/render/Coverage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

/// How a quad lies over the square tiles of a target, for the draw queue: where each tile falls on its picture, and
/// what it shows there.
namespace engine::tiles {

/// The most tiles in a row, each a bit of the word that the draw queue keeps for it.
inline constexpr float kMostColumns = 63;
/// The share of a quad's side that is put down to rounding.
inline constexpr float kRounding = 1e-6f;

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

    /// For an upright quad: what it shows of the band of the world from `middle - half` to `middle + half` along an
    /// axis, as `kindIn` finds it.
    struct Band {
        Coverage::Cells cells;
        /// Whether the quad shows nothing there, and whether the band reaches past the quad's edge.
        bool clear;
        bool overEdge;
    };
    Band bandAlong(float Vec2::*axis, float middle, float half, const Coverage& coverage) const
    {
        const float scale = axis == &Vec2::x ? perX_.x : perY_.y;
        const float place = scale * (middle - first_.world.*axis);
        const float reach = std::abs(scale) * half;
        const float low = place - reach;
        const float high = place + reach;
        const float one = first_.texture.*axis + std::max(low, 0.0f) * textureSpan_.*axis;
        const float other = first_.texture.*axis + std::min(high, 1.0f) * textureSpan_.*axis;
        const auto [least, most] = std::minmax(one, other);
        return {axis == &Vec2::x ? coverage.columnsBetween(least, most) : coverage.rowsBetween(least, most),
                low >= 1 || high <= 0, low < -kRounding || high > 1 + kRounding};
    }

    /// What the quad shows within an upright box.
    Coverage::Kind kindIn(Vec2 middle, Vec2 halfSize, const Coverage& coverage) const
    {
        return kindAround(placeOf(middle), reachOf(halfSize), coverage);
    }
    /// What the quad shows within the box that reaches so far from that place.
    Coverage::Kind kindAround(Vec2 place, Vec2 reach, const Coverage& coverage) const
    {
        const Vec2 low = place - reach;
        const Vec2 high = place + reach;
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

/// Whether its sides run along the axes.
inline bool isUpright(const Quad& quad)
{
    const auto& [a, b, c, d] = quad.corners;
    return b.world.y == a.world.y && c.world.x == a.world.x;
}

/// The first tile along an axis that a quad's upright box reaches, and the one past the last.
inline std::pair<unsigned, unsigned> tilesAlong(const Quad& quad, float Vec2::*axis, float length, float tileSide)
{
    const auto& [a, b, c, d] = quad.corners;
    const auto [low, high] = std::minmax({a.world.*axis, b.world.*axis, c.world.*axis, d.world.*axis});
    return {static_cast<unsigned>(std::clamp(low, 0.0f, length) / tileSide),
            static_cast<unsigned>(std::ceil(std::clamp(high, 0.0f, length) / tileSide))};
}

/// The part of an upright quad that lies in the area, added to `parts`: its own box cut to the area, with the texture
/// as it was.
void drawPart(const Quad& quad, const Surface& surface, const Rect& area, std::vector<Quad>& parts);

/// What an upright quad shows in each tile that it reaches, whatever lies in front of it. A tile's column and its row
/// each decide a band of the picture, which are worked out once for all tiles.
class TileKinds {
public:
    TileKinds(const Quad& quad, const Coverage& coverage, float tileSide, Size points);

    unsigned firstColumn() const { return firstColumn_; }
    unsigned endColumn() const { return endColumn_; }
    unsigned firstRow() const { return firstRow_; }
    unsigned endRow() const { return endRow_; }

    Coverage::Kind at(unsigned column, unsigned row) const
    {
        if (!byAxes_)
            return kindInTile(column, row);
        const Surface::Band& across = columns_[column - firstColumn_];
        const Surface::Band& up = rows_[row - firstRow_];
        if (across.clear || up.clear)
            return Coverage::Kind::Clear;
        const Coverage::Kind kind = coverage_.within(across.cells, up.cells);
        return (across.overEdge || up.overEdge) && kind == Coverage::Kind::Opaque ? Coverage::Kind::Mixed : kind;
    }

private:
    Coverage::Kind kindInTile(unsigned column, unsigned row) const;

    /// A taller quad is worked out tile by tile.
    static constexpr std::size_t kMostRows = 256;

    Surface surface_;
    const Coverage& coverage_;
    float tileSide_;
    Size points_;
    unsigned firstColumn_ = 0;
    unsigned endColumn_ = 0;
    unsigned firstRow_ = 0;
    unsigned endRow_ = 0;
    bool byAxes_ = false;
    // Not cleared: only those of the tiles that the quad reaches are written and read.
    std::array<Surface::Band, static_cast<std::size_t>(kMostColumns)> columns_;
    std::array<Surface::Band, kMostRows> rows_;
};

} // namespace engine::tiles
