#include "engine/render/DrawQueue.h"

#include <algorithm>
#include <bit>
#include <ranges>
#include <span>
#include <tuple>
#include <utility>

namespace engine {
namespace {

/// In points. Smaller tiles leave out more pixels, but take more triangles.
constexpr float kSmallestTile = 24;
constexpr float kMostColumns = 63;
/// The share of a quad's side that is put down to rounding.
constexpr float kRounding = 1e-6f;
/// A footprint that no flush of so many targets has needed is forgotten.
constexpr unsigned kForgetAfterUses = 16;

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

/// The part of an upright quad that lies in the area: its own box cut to the area, with the texture as it was.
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

/// Whether its sides run along the axes.
bool isUpright(const Quad& quad)
{
    const auto& [a, b, c, d] = quad.corners;
    return b.world.y == a.world.y && c.world.x == a.world.x;
}

/// The first tile along an axis that a quad's upright box reaches, and the one past the last.
std::pair<unsigned, unsigned> tilesAlong(const Quad& quad, float Vec2::*axis, float length, float tileSide)
{
    const auto& [a, b, c, d] = quad.corners;
    const auto [low, high] = std::minmax({a.world.*axis, b.world.*axis, c.world.*axis, d.world.*axis});
    return {static_cast<unsigned>(std::clamp(low, 0.0f, length) / tileSide),
            static_cast<unsigned>(std::ceil(std::clamp(high, 0.0f, length) / tileSide))};
}

} // namespace

std::size_t DrawQueue::PlacementHash::operator()(const Placement& placement) const
{
    std::uint64_t hash = 14695981039346656037u;
    for (const std::uint32_t word : placement.bits)
        hash = (hash ^ word) * 1099511628211u;
    return hash;
}

void DrawQueue::begin(Size points)
{
    ++uses_;
    while (!footprintsByAge_.empty() && uses_ - footprintsByAge_.front().second >= kForgetAfterUses) {
        const Placement* placement = footprintsByAge_.front().first;
        footprintsByAge_.pop_front();
        const auto footprint = footprints_.find(*placement);
        if (uses_ - footprint->second.lastUse >= kForgetAfterUses)
            footprints_.erase(footprint);
        else
            footprintsByAge_.emplace_back(placement, footprint->second.lastUse);
    }
    points_ = points;
    tileSide_ = std::max(kSmallestTile, std::ceil(points.width / kMostColumns));
    largeArea_ = kTilesOfLargeQuad * tileSide_ * tileSide_;
    const auto rows = static_cast<std::size_t>(std::ceil(points.height / tileSide_));
    filled_.resize(rows);
    wanted_.resize(rows);
}

void DrawQueue::flush()
{
    std::ranges::fill(filled_, 0);
    ++flushes_;
    for (Item& item : items_ | std::views::reverse) {
        if (item.handling == Handling::kCut && !isUpright(item.quad))
            item.handling = Handling::kTurned;
        if (item.handling == Handling::kTurned)
            item.hidden = isHidden(item);
        if (item.handling != Handling::kCut)
            continue;
        if (Footprint* footprint = footprintOf(item)) {
            takeWantedTiles(item, *footprint);
            if (std::exchange(footprint->taken, flushes_) != flushes_)
                item.footprint = footprint;
        } else {
            findWantedTiles(item);
        }
        reuseParts(item);
        if (!item.drawsKeptParts)
            mergeWantedTiles(item);
    }
    for (const Item& item : items_) {
        if (item.handling != Handling::kCut) {
            if (!item.hidden)
                batcher_.add(item.quad, item.texture, item.blend);
            continue;
        }
        std::vector<Quad>& parts = item.footprint ? item.footprint->parts : parts_;
        if (!item.drawsKeptParts) {
            parts.clear();
            const Surface surface(item.quad);
            for (; !patches_.empty() && patches_.back().item == &item; patches_.pop_back())
                drawPart(item.quad, surface, patches_.back().area, parts);
            if (item.footprint)
                item.footprint->partsKnown = true;
        }
        for (const Quad& part : parts)
            batcher_.add(part, item.texture, item.blend);
    }
    items_.clear();
    batcher_.flush();
}

namespace {

/// What a quad shows in a tile, whatever lies in front of it.
Coverage::Kind kindInTile(const Surface& surface, const Coverage& coverage, unsigned column, unsigned row,
                          float tileSide, Size points)
{
    const Vec2 corner = Vec2{static_cast<float>(column), static_cast<float>(row)} * tileSide;
    const Vec2 half =
        Vec2{std::min(tileSide, points.width - corner.x), std::min(tileSide, points.height - corner.y)} / 2;
    return surface.kindIn(corner + half, half, coverage);
}

/// What an upright quad shows in each tile that it reaches, whatever lies in front of it. A tile's column and its row
/// each decide a band of the picture, which are worked out once for all tiles.
class TileKinds {
public:
    TileKinds(const Quad& quad, const Coverage& coverage, float tileSide, Size points)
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

    unsigned firstColumn() const { return firstColumn_; }
    unsigned endColumn() const { return endColumn_; }
    unsigned firstRow() const { return firstRow_; }
    unsigned endRow() const { return endRow_; }

    Coverage::Kind at(unsigned column, unsigned row) const
    {
        if (!byAxes_)
            return kindInTile(surface_, coverage_, column, row, tileSide_, points_);
        const Surface::Band& across = columns_[column - firstColumn_];
        const Surface::Band& up = rows_[row - firstRow_];
        if (across.clear || up.clear)
            return Coverage::Kind::Clear;
        const Coverage::Kind kind = coverage_.within(across.cells, up.cells);
        return (across.overEdge || up.overEdge) && kind == Coverage::Kind::Opaque ? Coverage::Kind::Mixed : kind;
    }

private:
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

bool clearPixelsCount(Blend blend)
{
    return blend == Blend::Replace || blend == Blend::Inside;
}

bool mayFill(const Quad& quad, Blend blend)
{
    return (blend == Blend::Normal || blend == Blend::Replace) && quad.corners[0].color.a == kOpaque;
}

} // namespace

void DrawQueue::findWantedTiles(const Item& item)
{
    const bool wantsClear = clearPixelsCount(item.blend);
    const bool fills = mayFill(item.quad, item.blend);
    const TileKinds kinds(item.quad, *item.coverage, tileSide_, points_);
    for (unsigned row = kinds.firstRow(); row < kinds.endRow(); ++row) {
        for (unsigned column = kinds.firstColumn(); column < kinds.endColumn(); ++column) {
            const Row tile = Row{1} << column;
            if (filled_[row] & tile)
                continue;
            const Coverage::Kind kind = kinds.at(column, row);
            if (kind != Coverage::Kind::Clear || wantsClear)
                wanted_[row] |= tile;
            if (kind == Coverage::Kind::Opaque && fills)
                filled_[row] |= tile;
        }
    }
}

bool DrawQueue::isHidden(const Item& item) const
{
    const auto [firstColumn, endColumn] = tilesAlong(item.quad, &Vec2::x, points_.width, tileSide_);
    const auto [firstRow, endRow] = tilesAlong(item.quad, &Vec2::y, points_.height, tileSide_);
    if (firstColumn >= endColumn || firstRow >= endRow)
        return false;
    const Row reached = ((Row{1} << (endColumn - firstColumn)) - 1) << firstColumn;
    for (unsigned row = firstRow; row < endRow; ++row) {
        if ((filled_[row] & reached) != reached)
            return false;
    }
    return true;
}

void DrawQueue::takeWantedTiles(const Item& item, const Footprint& footprint)
{
    const bool wantsClear = clearPixelsCount(item.blend);
    const bool fills = mayFill(item.quad, item.blend);
    const std::size_t rows = footprint.rows.size() / 2;
    for (std::size_t i = 0; i < rows; ++i) {
        Row& filled = filled_[footprint.firstRow + i];
        wanted_[footprint.firstRow + i] |= (wantsClear ? footprint.reached : footprint.rows[i]) & ~filled;
        if (fills)
            filled |= footprint.rows[rows + i];
    }
}

/// A quad seen for the first time may well move on, and is worked out tile by tile as it comes. Once it is seen again
/// in the same place, its footprint is worth knowing.
DrawQueue::Footprint* DrawQueue::footprintOf(const Item& item)
{
    const auto& [a, b, c, d] = item.quad.corners;
    const std::uint64_t coverage = item.coverage->getId();
    const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    const Placement placement{{bits(a.world.x), bits(a.world.y), bits(b.world.x), bits(b.world.y), bits(c.world.x),
                               bits(c.world.y), bits(d.world.x), bits(d.world.y), bits(a.texture.x), bits(a.texture.y),
                               bits(d.texture.x), bits(d.texture.y), static_cast<std::uint32_t>(coverage),
                               static_cast<std::uint32_t>(coverage >> 32), bits(tileSide_), bits(points_.width),
                               bits(points_.height)}};
    const auto [found, isNew] = footprints_.try_emplace(placement);
    Footprint& footprint = found->second;
    footprint.lastUse = uses_;
    if (isNew) {
        footprintsByAge_.emplace_back(&found->first, uses_);
        return nullptr;
    }
    if (!footprint.known) {
        const TileKinds kinds(item.quad, *item.coverage, tileSide_, points_);
        const unsigned firstColumn = kinds.firstColumn();
        const unsigned endColumn = kinds.endColumn();
        const std::size_t rows = kinds.endRow() > kinds.firstRow() ? kinds.endRow() - kinds.firstRow() : 0;
        footprint.firstRow = kinds.firstRow();
        footprint.reached = endColumn > firstColumn ? ((Row{1} << (endColumn - firstColumn)) - 1) << firstColumn : 0;
        footprint.rows.assign(2 * rows, 0);
        for (std::size_t i = 0; i < rows; ++i) {
            for (unsigned column = firstColumn; column < endColumn; ++column) {
                const Coverage::Kind kind = kinds.at(column, kinds.firstRow() + static_cast<unsigned>(i));
                footprint.rows[i] |= kind != Coverage::Kind::Clear ? Row{1} << column : 0;
                footprint.rows[rows + i] |= kind == Coverage::Kind::Opaque ? Row{1} << column : 0;
            }
        }
        footprint.known = true;
    }
    return &footprint;
}

void DrawQueue::reuseParts(Item& item)
{
    Footprint* footprint = item.footprint;
    if (!footprint)
        return;
    const auto wanted = std::span(wanted_).subspan(footprint->firstRow, footprint->rows.size() / 2);
    const Color color = item.quad.corners[0].color;
    item.drawsKeptParts =
        footprint->partsKnown && footprint->partsColor == color && std::ranges::equal(wanted, footprint->partsWanted);
    if (item.drawsKeptParts) {
        std::ranges::fill(wanted, 0);
    } else {
        footprint->partsWanted.assign(wanted.begin(), wanted.end());
        footprint->partsColor = color;
        footprint->partsKnown = false;
    }
}

/// Each run of tiles grows upwards as far as it can. This uses the wanted tiles up.
void DrawQueue::mergeWantedTiles(const Item& item)
{
    const auto corner = [this](int column, std::size_t row) {
        return Vec2{static_cast<float>(column), static_cast<float>(row)} * tileSide_;
    };
    // Only the rows that its upright box reaches can want anything.
    const auto [firstRow, endRow] = tilesAlong(item.quad, &Vec2::y, points_.height, tileSide_);
    for (std::size_t row = firstRow; row < endRow; ++row) {
        while (wanted_[row] != 0) {
            const int left = std::countr_zero(wanted_[row]);
            const int width = std::countr_one(wanted_[row] >> left);
            const Row run = ((Row{1} << width) - 1) << left;
            std::size_t top = row;
            for (; top < endRow && (wanted_[top] & run) == run; ++top)
                wanted_[top] &= ~run;
            patches_.push_back({&item, Rect::between(corner(left, row), corner(left + width, top))});
        }
    }
}

} // namespace engine
