#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

#include <cstdint>

namespace engine {

/// A coarse map of where a picture is clear and where it is opaque, which answers for any region in constant time.
class Coverage {
public:
    enum class Kind { Clear, Mixed, Opaque };

    /// The same everywhere.
    explicit Coverage(Kind kind = Kind::Mixed) : whole_(kind) {}
    explicit Coverage(const Image& image);

    /// Tells this map from every other made in the process, so that what was learnt from it can be kept.
    std::uint64_t getId() const { return id_; }
    Kind ofWhole() const { return whole_; }
    /// What smooth sampling can meet between two corners, given as fractions of the size from the top left. In doubt
    /// it is `Mixed`.
    Kind between(Vec2 low, Vec2 high) const;

private:
    /// Of the cells above and to the left of a corner: how many show anything, and how many let anything through.
    struct Counts {
        int showing = 0;
        int seeThrough = 0;
    };

    static Kind kindOf(Counts counts);
    std::size_t indexOf(int column, int row) const { return static_cast<std::size_t>(row * (columns_ + 1) + column); }

    static std::uint64_t nextId();

    std::uint64_t id_ = nextId();
    Kind whole_ = Kind::Mixed;
    int columns_ = 0;
    int rows_ = 0;
    Vec2 sizeInCells_;
    std::vector<Counts> sums_; // Empty where `whole_` holds everywhere.
};

} // namespace engine
