#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

#include <algorithm>
#include <cstdint>

namespace engine {

/// A coarse map of where a picture is clear and where it is opaque, which answers for any region in constant time.
class Coverage {
public:
    enum class Kind { Clear, Mixed, Opaque };
    /// The side of the square of pixels that the map tells about as one.
    static constexpr int kCellPixels = 8;
    /// A run of the map's columns or rows.
    struct Cells {
        int first;
        int end;
    };

    /// The same everywhere.
    explicit Coverage(Kind kind = Kind::Mixed) : whole_(kind) {}
    explicit Coverage(const Image& image);

    /// Tells this map from every other made in the process, so that what was learnt from it can be kept.
    std::uint64_t getId() const { return id_; }
    Kind ofWhole() const { return whole_; }
    /// What smooth sampling can meet between two corners, given as fractions of the size from the top left. In doubt
    /// it is `Mixed`.
    Kind between(Vec2 low, Vec2 high) const
    {
        return within(columnsBetween(low.x, high.x), rowsBetween(low.y, high.y));
    }
    /// The columns that smooth sampling can meet between two places, given as fractions of the width from the left.
    Cells columnsBetween(float low, float high) const { return cellsBetween(low, high, sizeInCells_.x, columns_); }
    /// The rows that it can meet between two places, given as fractions of the height from the top.
    Cells rowsBetween(float low, float high) const { return cellsBetween(low, high, sizeInCells_.y, rows_); }
    /// What those columns and rows show.
    Kind within(Cells columns, Cells rows) const
    {
        if (sums_.empty())
            return whole_;
        const auto inside = [&](int Counts::*count) {
            return sums_[indexOf(columns.end, rows.end)].*count - sums_[indexOf(columns.first, rows.end)].*count -
                   sums_[indexOf(columns.end, rows.first)].*count + sums_[indexOf(columns.first, rows.first)].*count;
        };
        return kindOf({inside(&Counts::showing), inside(&Counts::seeThrough)});
    }

private:
    /// Of the cells above and to the left of a corner: how many show anything, and how many let anything through.
    struct Counts {
        int showing = 0;
        int seeThrough = 0;
    };

    static Kind kindOf(Counts counts)
    {
        return counts.showing == 0 ? Kind::Clear : counts.seeThrough == 0 ? Kind::Opaque : Kind::Mixed;
    }
    static Cells cellsBetween(float low, float high, float sizeInCells, int count)
    {
        if (count == 0)
            return {};
        // Smooth sampling also reads the next pixel.
        constexpr float kReach = 1.0f / kCellPixels;
        const auto cell = [count](float place) {
            return static_cast<int>(std::clamp(place, 0.0f, static_cast<float>(count - 1)));
        };
        return {cell(low * sizeInCells - kReach), cell(high * sizeInCells + kReach) + 1};
    }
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
