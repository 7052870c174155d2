/*
 * Gathers quads into batches and draws each with one indexed call. A new texture or blend, or a
 * full batch, leads through startBatch, which flushes the old batch and has makeRoom find memory
 * for the next: either a stretch of a driver's buffer or ownQuads_, from which flush copies.
 * Whether ownQuads_ is set decides between these two paths everywhere. Programs, attribute slots
 * and the index buffer are set up once and shared by all batches.
 */
#include "engine/render/Batcher.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <SDL.h>
#include <cstddef>

namespace engine {
namespace {

enum Attribute : GLuint { kWorld, kPlace, kColor };
// Two triangles that share the edge between lower right and upper left, both turning
// anticlockwise.
constexpr std::array<GLushort, 6> kQuadIndices{0, 1, 2, 2, 1, 3};

// Places and texture coordinates; the `%s` take what tints or cuts out, where the fragment stage wants it.
constexpr const char* kVertexShader = R"(
    uniform vec4 projection;
    attribute vec2 world;
    attribute vec2 place;
    varying vec2 texel;
    %s
    void main() {
        gl_Position = vec4(world * projection.xy + projection.zw, 0.0, 1.0);
        texel = place;
        %s
    })";
// The threshold goes through this stage because the software driver leaks a buffer for a fragment shader's uniforms.
constexpr const char* kTintInputs = R"(
    uniform float threshold;
    attribute vec4 color;
    varying vec4 tint;
    varying float cutBelow;)";
constexpr const char* kTintOutputs = "tint = color; cutBelow = threshold;";

// Medium precision cannot tell the pixels of a large sheet apart.
constexpr const char* kFragmentInputs = R"(
    precision highp float;
    uniform sampler2D picture;
    varying float cutBelow;
    varying vec2 texel;
    varying vec4 tint;)";

constexpr const char* kColorFragment = "gl_FragColor = tint;";
// Most batches have no tint, and a software rasteriser is markedly faster without one.
constexpr const char* kPlainFragment = "gl_FragColor = texture2D(picture, texel);";
constexpr const char* kTintFragment = "gl_FragColor = texture2D(picture, texel) * tint;";
// Without a texture, GL samples opaque black.
constexpr const char* kCutOutFragment = "if (texture2D(picture, texel).a * tint.a <= cutBelow) discard;";

void attachShader(GLuint program, GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader: it lives on until the program it is attached to is deleted.
    glDeleteShader(shader);
}

/// A software rasteriser sets up every varying of every triangle, so a plain program has none but the texel.
GLuint makeProgram(const char* fragment, bool tinted = true)
{
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER,
                 format(kVertexShader, tinted ? kTintInputs : "", tinted ? kTintOutputs : "").c_str());
    // The fragment inputs declare tint and cutBelow even where the vertex stage has neither. GLSL
    // ES accepts that only while they go unused, so a fragment made with tinted off may read
    // nothing but texel.
    attachShader(program, GL_FRAGMENT_SHADER, format("%s void main() { %s }", kFragmentInputs, fragment).c_str());
    // Slots take effect at linking, so they must be bound before it. Having the same ones in every
    // program lets the vertex layout survive a change of program.
    glBindAttribLocation(program, kWorld, "world");
    glBindAttribLocation(program, kPlace, "place");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[256] = {};
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        logError("the graphics driver rejects a shader: %s", reason);
    }
    return program;
}

void describe(Attribute attribute, GLint count, GLenum type, std::size_t offset)
{
    // Binds the attribute to whichever array buffer is bound at this moment. Types other than
    // float are normalised, so a colour byte of 255 arrives as 1.0.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Quad::Vertex),
                          reinterpret_cast<const void*>(offset));
}

/// The driver's entry points for writing its buffers in place, where it has them.
struct BufferMapping {
    PFNGLMAPBUFFERRANGEEXTPROC map = nullptr;
    PFNGLFLUSHMAPPEDBUFFERRANGEEXTPROC flush = nullptr;
    PFNGLUNMAPBUFFEROESPROC unmap = nullptr;

    static BufferMapping find()
    {
        // Both are needed: mapping and flushing come from the first, unmapping from the second.
        if (!SDL_GL_ExtensionSupported("GL_EXT_map_buffer_range") || !SDL_GL_ExtensionSupported("GL_OES_mapbuffer"))
            return {};
        // Drivers without the extensions are rare on desktops; this lets their path be taken and tested anywhere.
        if (SDL_GetHintBoolean(Batcher::kCopyVerticesHint, SDL_FALSE))
            return {};
        return {
            reinterpret_cast<PFNGLMAPBUFFERRANGEEXTPROC>(SDL_GL_GetProcAddress("glMapBufferRangeEXT")),
            reinterpret_cast<PFNGLFLUSHMAPPEDBUFFERRANGEEXTPROC>(SDL_GL_GetProcAddress("glFlushMappedBufferRangeEXT")),
            reinterpret_cast<PFNGLUNMAPBUFFEROESPROC>(SDL_GL_GetProcAddress("glUnmapBufferOES"))};
    }
    bool works() const { return map && flush && unmap; }
};

// Shared by all batchers and filled by the constructor, since entry points can be looked up only
// with a context.
BufferMapping mapping;

void applyBlend(Blend blend)
{
    // The factors expect premultiplied colours, so the source is not multiplied by its alpha
    // again: white at half opacity is stored as 0.5 and gives 0.5 over black.
    if (blend == Blend::Replace)
        return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    if (blend == Blend::Normal)
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else if (blend == Blend::Additive)
        glBlendFunc(GL_ONE, GL_ONE);
    else if (blend == Blend::Erase)
        glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    else
        glBlendFunc(GL_DST_ALPHA, GL_ZERO);
}

template <class T>
void fillBuffer(GLenum kind, const T* items, std::size_t count, GLenum usage)
{
    // Gives the buffer a new store, so the driver need not wait for draws that still read the old
    // one. Null items reserve the space without filling it.
    glBufferData(kind, static_cast<GLsizeiptr>(count * sizeof(T)), items, usage);
}

} // namespace

Batcher::Batcher()
    : colorProgram_(makeProgram(kColorFragment)), plainProgram_(makeProgram(kPlainFragment, false)),
      tintProgram_(makeProgram(kTintFragment)), cutOutProgram_(makeProgram(kCutOutFragment))
{
    std::vector<GLushort> indices;
    indices.reserve(kCapacity * kQuadIndices.size());
    for (std::size_t quad = 0; quad < kCapacity; ++quad) {
        // The second quad gets 4, 5, 6, 6, 5, 7. The highest index is 12288 * 4 - 1 = 49151; a
        // capacity above 16384 would no longer fit 16 bits.
        for (const GLushort corner : kQuadIndices)
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.data(), indices.size(), GL_STATIC_DRAW);

    mapping = BufferMapping::find();
    if (!mapping.works()) {
        ownQuads_ = std::make_unique<Quad[]>(kCapacity);
        return;
    }
    glGenBuffers(kStreamBuffers, streamBuffers_.data());
    for (const GLuint buffer : streamBuffers_) {
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        fillBuffer<Quad>(GL_ARRAY_BUFFER, nullptr, kCapacity, GL_STREAM_DRAW);
    }
}

Batcher::~Batcher()
{
    // A program in use would only be marked for deletion. Stream buffers that were not made are
    // still 0, which glDeleteBuffers ignores.
    glUseProgram(0);
    for (const GLuint program : {colorProgram_, plainProgram_, tintProgram_, cutOutProgram_})
        glDeleteProgram(program);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(kStreamBuffers, streamBuffers_.data());
    glDeleteBuffers(1, &indexBuffer_);
}

// Does not flush, so quads still waiting would be drawn with the new projection: flush before
// calling it.
void Batcher::begin(Size points, bool upsideDown)
{
    glBindBuffer(GL_ARRAY_BUFFER, ownQuads_ ? vertexBuffer_ : streamBuffers_[streamBuffer_]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    for (const Attribute attribute : {kWorld, kPlace, kColor})
        glEnableVertexAttribArray(attribute);
    describeVertices(0);

    // Most frames draw on the same target as the last, and a change of program costs a software driver some work.
    const float up = upsideDown ? -1 : 1;
    // Scale, then offset. On a target 800 wide, x = 400 becomes 400 * 2 / 800 - 1 = 0. Upside
    // down, y = 0 lands at 1 instead of -1.
    const std::array<float, 4> projection{2 / points.width, 2 * up / points.height, -1, -up};
    if (projection != projection_) {
        projection_ = projection;
        // Uniforms belong to a program, so each one needs its own copy. projection_ starts as
        // zeros, which no target yields, so the first call uploads.
        for (const GLuint program : {colorProgram_, plainProgram_, tintProgram_, cutOutProgram_}) {
            glUseProgram(program);
            glUniform4fv(glGetUniformLocation(program, "projection"), 1, projection.data());
        }
    }
    drawCalls_ = 0;
}

void Batcher::setAlphaThreshold(std::optional<float> threshold)
{
    // Quads collected so far must still be drawn under the old setting.
    flush();
    cutsOut_ = threshold.has_value();
    if (!cutsOut_)
        return;
    glUseProgram(cutOutProgram_);
    glUniform1f(glGetUniformLocation(cutOutProgram_, "threshold"), *threshold);
}

void Batcher::describeVertices(std::size_t firstQuad)
{
    // GLES 2 cannot add a base to the indices, so the attributes' start moves instead: with 80
    // bytes a quad, a batch from quad 100 on begins at byte 8000.
    const std::size_t start = firstQuad * sizeof(Quad);
    describe(kWorld, 2, GL_FLOAT, start + offsetof(Quad::Vertex, world));
    describe(kPlace, 2, GL_FLOAT, start + offsetof(Quad::Vertex, texture));
    describe(kColor, 4, GL_UNSIGNED_BYTE, start + offsetof(Quad::Vertex, color));
}

void Batcher::startBatch(unsigned texture, Blend blend)
{
    // Must precede the assignments, because it draws with the old texture_ and blend_, and
    // makeRoom, because it moves streamStart_.
    flush();
    texture_ = texture;
    blend_ = blend;
    makeRoom();
}

void Batcher::makeRoom()
{
    if (ownQuads_) {
        quads_ = ownQuads_.get();
        room_ = kCapacity;
        return;
    }
    // Old contents of the range are given up, and only what flush names explicitly has to reach
    // the driver.
    GLbitfield access = GL_MAP_WRITE_BIT_EXT | GL_MAP_INVALIDATE_RANGE_BIT_EXT | GL_MAP_FLUSH_EXPLICIT_BIT_EXT;
    // Leaves each batch at least half a buffer. After 5000 quads, the next batch starts there with
    // room for 7288; after 7000, it goes to the next buffer.
    if (streamStart_ <= kCapacity / 2) {
        // Nothing that the driver may still be drawing lies beyond the batches before.
        access |= GL_MAP_UNSYNCHRONIZED_BIT_EXT;
    } else {
        streamBuffer_ = (streamBuffer_ + 1) % kStreamBuffers;
        streamStart_ = 0;
        glBindBuffer(GL_ARRAY_BUFFER, streamBuffers_[streamBuffer_]);
    }
    room_ = kCapacity - streamStart_;
    quads_ = static_cast<Quad*>(mapping.map(GL_ARRAY_BUFFER, static_cast<GLintptr>(streamStart_ * sizeof(Quad)),
                                            static_cast<GLsizeiptr>(room_ * sizeof(Quad)), access));
    if (quads_)
        return;
    logError("the graphics driver lends no vertex memory; vertices are copied to it instead");
    // From here on this batcher copies for good, and the call below takes the first branch. The
    // attributes still point into the stream buffer, so they must be described again after the
    // binding.
    ownQuads_ = std::make_unique<Quad[]>(kCapacity);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    describeVertices(0);
    makeRoom();
}

unsigned Batcher::chooseProgram() const
{
    // Comes first, as a threshold applies to quads with and without a texture alike.
    if (cutsOut_)
        return cutOutProgram_;
    if (texture_ == kNoTexture)
        return colorProgram_;
    return tinted_ ? tintProgram_ : plainProgram_;
}

void Batcher::flush()
{
    // Nothing is mapped in this case: next takes a quad as soon as makeRoom has lent memory.
    if (count_ == 0)
        return;
    glUseProgram(chooseProgram());
    glBindTexture(GL_TEXTURE_2D, texture_);
    applyBlend(blend_);
    if (ownQuads_) {
        fillBuffer(GL_ARRAY_BUFFER, quads_, count_, GL_STREAM_DRAW);
    } else {
        // The offset counts from the start of the mapped range, not of the buffer. Unmapping has
        // to come before the draw, since GL refuses to draw from a mapped buffer.
        mapping.flush(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(count_ * sizeof(Quad)));
        mapping.unmap(GL_ARRAY_BUFFER);
        describeVertices(streamStart_);
        streamStart_ += count_;
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count_ * kQuadIndices.size()), GL_UNSIGNED_SHORT, nullptr);
    count_ = 0;
    // Without room, the next quad starts a batch even if texture and blend stay the same, so it is
    // not written to memory already handed back.
    room_ = 0;
    tinted_ = false;
    ++drawCalls_;
}

} // namespace engine
