/*
 * Builds an affine map from the transforms of nested elements and applies it to points and boxes.
 * The constructor starts from the parent's map and adds the element's own steps in written order;
 * each cairo call puts the new step before the existing ones, so the innermost transform acts on a
 * point first.
 */
#include "armature/Placement.h"

#include "core/Text.h"

#include <cmath>
#include <numbers>

namespace baker {
namespace {

/// Applies one step such as "scale(2", split off at its closing bracket.
void applyStep(cairo_matrix_t& matrix, const std::string& step)
{
    const std::vector<std::string> parts = split(step, "(");
    // Steps are split at the closing bracket, so a later one may begin with the comma that
    // separated them.
    const std::string name = parts.size() == 2 ? trim(parts[0].substr(parts[0].starts_with(',') ? 1 : 0)) : "";
    const std::vector<double> n = name.empty() ? std::vector<double>() : toNumbers(parts[1]);
    if (name == "translate" && !n.empty()) {
        cairo_matrix_translate(&matrix, n[0], n.size() > 1 ? n[1] : 0);
    } else if (name == "scale" && !n.empty()) {
        // With a single number, front and back are the same, and both axes scale alike.
        cairo_matrix_scale(&matrix, n.front(), n.back());
    } else if (name == "rotate" && !n.empty()) {
        // "rotate(90 10 20)" turns about (10, 20) by moving that point to the origin and back.
        // Unless there are three numbers, the turn is about the origin.
        const Point centre = n.size() == 3 ? Point{n[1], n[2]} : Point{};
        cairo_matrix_translate(&matrix, centre.x, centre.y);
        cairo_matrix_rotate(&matrix, radians(n[0]));
        cairo_matrix_translate(&matrix, -centre.x, -centre.y);
    } else {
        throw std::runtime_error("bones are placed with translate, scale and rotate, not " + quote(step + ")"));
    }
}

} // namespace

Placement::Placement(const Element& element)
{
    if (element.parent)
        *this = Placement(*element.parent);
    if (const std::string* transform = element.find("transform"))
        for (const std::string& step : split(*transform, ")"))
            element.blame([&] { applyStep(matrix_, step); });
}

Point Placement::apply(Point point) const
{
    cairo_matrix_transform_point(&matrix_, &point.x, &point.y);
    return point;
}

Box Placement::apply(const Box& box) const
{
    const auto corner = [&](double across, double down) {
        const Point point = apply(Point{box.x + across, box.y + down});
        return Box{point.x, point.y};
    };
    // After a rotation any corner can be the outermost, so all four count. A box of 40 by 10
    // turned by 90 degrees becomes 10 by 40.
    return unite(unite(corner(0, 0), corner(box.width, 0)),
                 unite(corner(0, box.height), corner(box.width, box.height)));
}

Point Placement::stretch() const
{
    // The lengths lose the sign, which is taken back from the matrix diagonal: "scale(-2 3)" gives
    // (-2, 3).
    return {std::copysign(std::hypot(matrix_.xx, matrix_.yx), matrix_.xx),
            std::copysign(std::hypot(matrix_.xy, matrix_.yy), matrix_.yy)};
}

Box unite(const Box& a, const Box& b)
{
    const double x = std::min(a.x, b.x);
    const double y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

} // namespace baker
