#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Blend.h"

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

/// Four corners of one colour, in the order lower left, lower right, upper left, upper right.
struct Quad {
    struct Vertex {
        Vec2 world;
        Vec2 texture;
        /// Premultiplied.
        Color color;
    };

    std::array<Vertex, 4> corners;
};

/// Collects quads and hands them to GL in as few draw calls as it can. It flushes when the texture or the blend
/// changes, when it is full, and when told to, which is due before any other change of GL's state. It needs a context.
class Batcher {
public:
    /// For quads of plain colour.
    static constexpr unsigned kNoTexture = 0;

    Batcher();
    Batcher(const Batcher&) = delete;
    Batcher& operator=(const Batcher&) = delete;
    ~Batcher();

    void add(const Quad& quad, unsigned texture, Blend blend) { next(texture, blend, quad.corners[0].color) = quad; }
    /// The place of the next quad, which the caller fills with corners of the given colour.
    [[gnu::always_inline]] Quad& next(unsigned texture, Blend blend, Color color)
    {
        if (texture != texture_ || blend != blend_ || count_ == kCapacity) {
            flush();
            texture_ = texture;
            blend_ = blend;
        }
        // Compared as one word, which keeps the colour in one register on the way to the vertices.
        tinted_ |= std::bit_cast<std::uint32_t>(color) != std::bit_cast<std::uint32_t>(kWhite);
        return quads_[count_++];
    }
    void flush();

    /// Takes GL over for a target that shows the world from its origin to `points`.
    void begin(Size points, bool upsideDown);
    /// For writing stencils: while there is a threshold, pixels that are not more opaque than it are left out, and
    /// the others get no defined colour.
    void setAlphaThreshold(std::optional<float> threshold);

    /// The draw calls since `begin`.
    int getDrawCalls() const { return drawCalls_; }

private:
    /// As many as 16-bit indices reach.
    static constexpr std::size_t kCapacity = 16384;

    unsigned chooseProgram() const;

    std::unique_ptr<Quad[]> quads_;
    std::size_t count_ = 0;
    unsigned texture_ = 0;
    Blend blend_ = Blend::Normal;
    bool tinted_ = false;
    bool cutsOut_ = false;
    unsigned colorProgram_;
    unsigned plainProgram_;
    unsigned tintProgram_;
    unsigned cutOutProgram_;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    int drawCalls_ = 0;
    std::array<float, 4> projection_{};
};

} // namespace engine
