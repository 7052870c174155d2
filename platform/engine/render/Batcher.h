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
///
/// Where the driver lends out its vertex memory, quads are written straight into it. Batches follow one another along
/// a buffer without waiting for the driver, since none is written where an earlier one lies. Once half of it is used,
/// the next buffer of a round of them takes over; it is lent out as usual, so that the driver first finishes drawing
/// what it held, which it has long done in all but the fullest frames. Elsewhere, or when told to, quads are collected
/// here and copied to the driver at the flush.
class Batcher {
public:
    /// An SDL hint, or an environment variable of that name: when it is 1, vertices are copied to the driver even where
    /// they could be written in place.
    static constexpr const char* kCopyVerticesHint = "CORAL_COPY_VERTICES";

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
        if (texture != texture_ || blend != blend_ || count_ == room_) [[unlikely]]
            startBatch(texture, blend);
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
    /// Fewer than 16-bit indices reach, so that a buffer stays under the allocator's line for blocks of their own
    /// mapping (`kBytesOfOwnMapping`): a driver that gives a buffer fresh memory each time it is lent out anew then
    /// takes it from the heap, instead of mapping in fresh pages and unmapping them again.
    static constexpr std::size_t kCapacity = 12288;

    /// The buffers that batches are written into in turn.
    static constexpr std::size_t kStreamBuffers = 4;

    /// Flushes, and makes room for a batch of that texture and blend.
    [[gnu::noinline]] void startBatch(unsigned texture, Blend blend);
    /// Points `quads_` at room for a batch.
    void makeRoom();
    /// Where the attributes are read from, for a batch that starts at that quad of the buffer.
    static void describeVertices(std::size_t firstQuad);
    unsigned chooseProgram() const;

    /// Where the batch is written, and how many quads it has and can take.
    Quad* quads_ = nullptr;
    std::size_t count_ = 0;
    std::size_t room_ = 0;
    /// Where the driver's memory cannot be written directly: the batch, which is copied at the flush.
    std::unique_ptr<Quad[]> ownQuads_;
    /// Otherwise: the buffers, the one in use and the first quad of the batch in it.
    std::array<unsigned, kStreamBuffers> streamBuffers_{};
    std::size_t streamBuffer_ = 0;
    std::size_t streamStart_ = 0;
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
