#pragma once

#include "engine/render/Batcher.h"
#include "engine/render/Coverage.h"

#include <cstdint>
#include <deque>
#include <unordered_map>

namespace engine {

/// Holds quads back until it is known what lies over them, and passes on only the parts that can be seen. A scene
/// stacks up to six screens' worth of pictures, and a software rasteriser pays for every pixel, hidden or not.
///
/// The target is divided into tiles. From the front to the back, each large upright quad is cut down to the tiles in
/// which it shows something and that nothing opaque has filled yet. A large turned quad is left out where every tile
/// that it reaches is filled, and is otherwise drawn whole: it hides nothing, since most of those that turn move too,
/// and what they hide would have to be worked out anew in every frame. Small quads that come before any large one go
/// straight on.
class DrawQueue {
public:
    explicit DrawQueue(Batcher& batcher) : batcher_(batcher) {}

    /// For a target that shows the world from its origin to `points`.
    void begin(Size points);
    /// The place of a quad of that area and those corners' colour, which the caller fills in. It must be a
    /// parallelogram, and the texture's coverage must last until the flush.
    [[gnu::always_inline]] Quad& next(float area, unsigned texture, Blend blend, Color color, const Coverage& coverage)
    {
        const bool large = area >= largeArea_;
        if (!large && items_.empty())
            return batcher_.next(texture, blend, color);
        // Whether a large one is turned is told at the flush, from its corners.
        items_.push_back(
            {{}, texture, blend, large ? Handling::kCut : Handling::kSmall, &coverage, nullptr, false, false});
        return items_.back().quad;
    }
    /// Due before any change of the clip, the stencil or the target.
    void flush();

private:
    /// A bit for each tile of a row, the leftmost lowest.
    using Row = std::uint64_t;

    enum class Handling : std::uint8_t {
        /// Drawn whole, and hides nothing.
        kSmall,
        /// Large and upright: cut to the tiles in which it is seen, and hides what it fills.
        kCut,
        /// Large and turned: drawn whole unless it is hidden, and hides nothing.
        kTurned,
    };
    struct Footprint;
    struct Item {
        Quad quad;
        unsigned texture;
        Blend blend;
        Handling handling;
        const Coverage* coverage;
        /// Where its parts are kept for the next frame, if they are.
        Footprint* footprint;
        /// Whether they are the same as in the last frame.
        bool drawsKeptParts;
        /// Whether something opaque lies in front of each tile that it reaches.
        bool hidden;
    };
    /// An area in which a large item is to be drawn.
    struct Patch {
        const Item* item;
        Rect area;
    };
    /// What decides where a large quad shows something: its corners, its picture's coverage and the tiles.
    struct Placement {
        /// The bits of the corners in the world, of the first and last in the texture, of the coverage's id, of the
        /// tiles' side and of the target's size.
        std::array<std::uint32_t, 17> bits;

        bool operator==(const Placement&) const = default;
    };
    struct PlacementHash {
        std::size_t operator()(const Placement& placement) const;
    };
    /// The tiles in which a quad shows something and those that it fills, whatever lies in front of it. Most of a
    /// scene stands still, so these are kept from one frame to the next.
    struct Footprint {
        std::size_t firstRow = 0;
        /// The tiles of each row that the quad's upright box reaches.
        Row reached = 0;
        /// For each row from the first: the tiles in which it is not clear, then those in which it is opaque.
        std::vector<Row> rows;
        /// Whether it has been seen before and `rows` are known.
        bool known = false;
        unsigned lastUse = 0;
        /// What was drawn of it the last time, for the wanted tiles of each row from the first and that colour.
        std::vector<Quad> parts;
        std::vector<Row> partsWanted;
        Color partsColor;
        bool partsKnown = false;
        /// The flush that took the parts. Where one quad is drawn twice in one flush, only one keeps them.
        unsigned taken = 0;
    };

    void findWantedTiles(const Item& item);
    /// Whether what has been filled in front hides every tile that the item reaches.
    bool isHidden(const Item& item) const;
    /// What `findWantedTiles` would find, from the quad's footprint.
    void takeWantedTiles(const Item& item, const Footprint& footprint);
    Footprint* footprintOf(const Item& item);
    void mergeWantedTiles(const Item& item);
    /// Lets the item draw what it drew in the last frame, if its wanted tiles and colour are the same.
    void reuseParts(Item& item);

    /// Cutting up a quad of fewer tiles costs more than it saves.
    static constexpr float kTilesOfLargeQuad = 16;

    Batcher& batcher_;
    Size points_;
    float tileSide_ = 0;
    float largeArea_ = 0;
    std::vector<Item> items_;
    std::vector<Patch> patches_; // Those of the frontmost item first.
    std::vector<Row> filled_;
    std::vector<Row> wanted_;
    std::unordered_map<Placement, Footprint, PlacementHash> footprints_;
    /// Each footprint, oldest first, with the use at which it is next to be looked at: a moving quad leaves one
    /// behind each frame, and they are forgotten a few at a time.
    std::deque<std::pair<const Placement*, unsigned>> footprintsByAge_;
    unsigned uses_ = 0;
    unsigned flushes_ = 0;
    std::vector<Quad> parts_;
};

} // namespace engine
