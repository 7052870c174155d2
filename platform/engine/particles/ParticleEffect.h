#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// The values that a particle may draw.
struct Range {
    float low = 0;
    float high = 0;

    /// `luck` runs from 0 to 1.
    float at(float luck) const { return std::lerp(low, high, luck); }
};

/// A particle file, as docs/particles.md describes it.
struct ParticleEffect {
    /// Each file is parsed once. A failure is logged and gives null.
    static std::shared_ptr<const ParticleEffect> load(const std::string& file);

    /// The value of a curve for a particle that has drawn `luck`, when `age` of its life has passed; both from 0 to 1.
    static float valueAt(const std::vector<Range>& curve, float age, float luck);
    Color colorAt(float age, float luck) const;

    std::string picture;
    int burst = 0;
    float rate = 0;
    float duration = std::numeric_limits<float>::infinity();
    Range life{1, 1};
    Vec2 area;
    Range radius;
    Range speed;
    Range direction{0, 360};
    Vec2 gravity;
    float drag = 0;
    Range sway;
    Range rotation;
    Range spin;
    /// Empty for the picture's own width.
    std::vector<Range> size;
    std::vector<Range> opacity{{1, 1}};
    /// At each stop of the curve, the colours to pick from.
    std::vector<std::vector<Color>> color{{kWhite}};
    bool additive = false;
    bool follow = false;
    bool prewarm = false;
};

} // namespace engine
