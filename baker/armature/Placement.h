#pragma once

#include "armature/Armature.h"

#include <cairo.h>

namespace baker {

/// An affine map from one drawing space to another.
class Placement {
public:
    explicit Placement(const cairo_matrix_t& matrix) : matrix_(matrix) {}

    /// What the `transform`s of an element and its ancestors do to its content.
    explicit Placement(const Element& element);

    Point apply(Point point) const;

    /// The upright bounds of a mapped box.
    Box apply(const Box& box) const;

    /// How much longer each axis becomes; negative if it is turned over.
    Point stretch() const;

private:
    cairo_matrix_t matrix_ = {1, 0, 0, 1, 0, 0};
};

/// The smallest box that holds both.
Box unite(const Box& a, const Box& b);

/// An angle in degrees, in radians.
double radians(double degrees);

} // namespace baker
