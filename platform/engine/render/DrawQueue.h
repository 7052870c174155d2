#pragma once

#include "engine/render/Batcher.h"
#include "engine/render/Coverage.h"

#include <cstdint>

namespace engine {

/// Holds quads back until it is known what lies over them, and passes on only the parts that can be seen. A scene
/// stacks up to six screens' worth of pictures, and a software rasteriser pays for every pixel, hidden or not.
///
/// The target is divided into tiles. From the front to the back, each large quad is cut down to the tiles in which it
/// shows something and that nothing opaque has filled yet. Small quads that come before any large one go straight on.
class DrawQueue {
public:
    explicit DrawQueue(Batcher& batcher) : batcher_(batcher) {}

    /// For a target that shows the world from its origin to `points`.
    void begin(Size points);
    /// The quad must be a parallelogram, and the texture's coverage must last until the flush.
    void add(const Quad& quad, unsigned texture, Blend blend, const Coverage& coverage)
    {
        const bool large = isLarge(quad);
        if (!large && items_.empty())
            return batcher_.add(quad, texture, blend);
        items_.push_back({quad, texture, blend, large, &coverage});
    }
    /// Due before any change of the clip, the stencil or the target.
    void flush();

private:
    /// A bit for each tile of a row, the leftmost lowest.
    using Row = std::uint64_t;

    struct Item {
        Quad quad;
        unsigned texture;
        Blend blend;
        bool large;
        const Coverage* coverage;
    };
    /// An area in which a large item is to be drawn.
    struct Patch {
        const Item* item;
        Rect area;
    };

    bool isLarge(const Quad& quad) const
    {
        const auto& [a, b, c, d] = quad.corners;
        return std::abs((b.world - a.world).cross(c.world - a.world)) >= kTilesOfLargeQuad * tileSide_ * tileSide_;
    }
    void findWantedTiles(const Item& item);
    void mergeWantedTiles(const Item& item);

    /// Cutting up a quad of fewer tiles costs more than it saves.
    static constexpr float kTilesOfLargeQuad = 16;

    Batcher& batcher_;
    Size points_;
    float tileSide_ = 0;
    std::vector<Item> items_;
    std::vector<Patch> patches_; // Those of the frontmost item first.
    std::vector<Row> filled_;
    std::vector<Row> wanted_;
};

} // namespace engine
