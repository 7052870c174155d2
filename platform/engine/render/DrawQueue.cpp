/*
 * Finds out which tiles of each large quad can be seen, and passes what remains to the batcher in
 * the order it was queued. `begin` sizes the grid and `next` queues, then `flush` makes two
 * passes: from the front it tracks opaque tiles in `filled_`, and from the back it draws.
 * `wanted_` carries one item's tiles from finding to merging, and must be all zero again before
 * the next item. Results for quads that stay put are kept in `footprints_`.
 */
#include "engine/render/DrawQueue.h"

#include "engine/render/QuadTiles.h"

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
/// A footprint that no flush of so many targets has needed is forgotten.
constexpr unsigned kForgetAfterUses = 16;

// These two change the target even where the picture is clear, so their clear tiles must be drawn
// as well.
bool clearPixelsCount(Blend blend)
{
    return blend == Blend::Replace || blend == Blend::Inside;
}

// The other blends let what lies beneath affect the result, so they cannot hide it, and nor can a
// faded quad. One corner's colour is enough, because `next` takes a single colour for all four.
bool mayFill(const Quad& quad, Blend blend)
{
    return (blend == Blend::Normal || blend == Blend::Replace) && quad.corners[0].color.a == kOpaque;
}

} // namespace

using tiles::TileKinds;
using tiles::tilesAlong;

std::size_t DrawQueue::PlacementHash::operator()(const Placement& placement) const
{
    // This is FNV-1a taken a word at a time. A collision costs only time, since equality compares
    // every word.
    std::uint64_t hash = 14695981039346656037u;
    for (const std::uint32_t word : placement.bits)
        hash = (hash ^ word) * 1099511628211u;
    return hash;
}

void DrawQueue::begin(Size points)
{
    ++uses_;
    // Entries carry the use at which they were filed, which may be out of date. One filed at use 1
    // but last needed at use 10 comes up at use 17 and is filed again under 10, to be looked at
    // from use 26 on. Entries filed again are too young to match, so the loop ends.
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
    // Rounding up keeps the columns within `kMostColumns`. With the smallest tile, a quad counts
    // as large from 16 * 24 * 24 = 9216 square points.
    tileSide_ = std::max(kSmallestTile, std::ceil(points.width / tiles::kMostColumns));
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
        if (item.handling == Handling::kCut && !tiles::isUpright(item.quad))
            item.handling = Handling::kTurned;
        if (item.handling == Handling::kTurned)
            item.hidden = isHidden(item);
        if (item.handling != Handling::kCut)
            continue;
        if (Footprint* footprint = footprintOf(item)) {
            takeWantedTiles(item, *footprint);
            // Of two items with the same placement, the one in front takes the footprint and the
            // other falls back on `parts_`. The pointer holds for the whole flush, as footprints
            // are erased only in `begin`.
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
            const tiles::Surface surface(item.quad);
            // Patches were pushed from the front item to the back one, so popping from the end
            // while drawing from the back meets each item's own patches next.
            for (; !patches_.empty() && patches_.back().item == &item; patches_.pop_back())
                tiles::drawPart(item.quad, surface, patches_.back().area, parts);
            if (item.footprint)
                item.footprint->partsKnown = true;
        }
        for (const Quad& part : parts)
            batcher_.add(part, item.texture, item.blend);
    }
    items_.clear();
    // Needed even when nothing was queued, as small quads may have gone straight to the batcher.
    batcher_.flush();
}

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
    // A quad that reaches no tile has nothing in front of it to test, and is not counted as
    // hidden.
    if (firstColumn >= endColumn || firstRow >= endRow)
        return false;
    // Columns 2 up to but not including 5 give 7 << 2, the bits 2, 3 and 4.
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
        // This must come before the item's own opaque tiles are added to `filled`, or it would
        // hide itself.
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
    // Blend and colour are not part of the key: `takeWantedTiles` applies the blend to the stored
    // tiles, and `reuseParts` compares the colour.
    const Placement placement{{bits(a.world.x), bits(a.world.y), bits(b.world.x), bits(b.world.y), bits(c.world.x),
                               bits(c.world.y), bits(d.world.x), bits(d.world.y), bits(a.texture.x), bits(a.texture.y),
                               bits(d.texture.x), bits(d.texture.y), static_cast<std::uint32_t>(coverage),
                               static_cast<std::uint32_t>(coverage >> 32), bits(tileSide_), bits(points_.width),
                               bits(points_.height)}};
    const auto [found, isNew] = footprints_.try_emplace(placement);
    Footprint& footprint = found->second;
    footprint.lastUse = uses_;
    if (isNew) {
        // The key's address survives rehashing, which an iterator would not.
        footprintsByAge_.emplace_back(&found->first, uses_);
        return nullptr;
    }
    if (!footprint.known) {
        const TileKinds kinds(item.quad, *item.coverage, tileSide_, points_);
        const unsigned firstColumn = kinds.firstColumn();
        const unsigned endColumn = kinds.endColumn();
        // The subtraction is unsigned, so an empty range has to be caught first.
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
        // Merging is skipped for this item, so its tiles are cleared here, or the next item would
        // inherit them.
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
            // If this row wants bits 1 and 2 and the next wants 1, 2 and 3, the run is 2 wide from
            // column 1 and spans both rows as one patch. Bit 3 stays behind for a patch of its
            // own.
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
