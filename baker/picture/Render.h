#pragma once

#include "core/Bakery.h"
#include "picture/Drawing.h"
#include "picture/Image.h"

namespace baker {

/// The pixels of a drawing, and the box that they cover.
struct Rendering {
    Image image;
    Box box;
};

/// Renders a drawing at so many pixels a point. Fails if it shows nothing.
Rendering render(const Drawing& drawing, double density);

/// Roughly the seconds that rendering and saving a drawing take on one core.
double renderCost(const Drawing& drawing, double density);

/// The job that keeps a drawing's rendering in the cache. Its key names those pixels.
Job renderJob(Drawing drawing, double density);

/// The result of a `renderJob`.
Rendering fetchRendering(const Job& job, Bakery& bakery);

} // namespace baker
