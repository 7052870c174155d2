/*
 * Draws the same moving sprites through the engine's scene, through SDL's renderer and through
 * bare GL calls, and times each way alike. A shared base class holds the movers, makes the
 * contender's own context current and waits for the GPU after each frame, while the derived
 * classes only set up their drawing and fill in one frame. Each frame advances every mover once,
 * so contenders that have drawn equally many frames show the same picture. Setup leaves the new
 * context current, and the base must be told of it before any timing starts.
 */
#include "SpriteContenders.h"

#include "engine/render/Context.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Runtime.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <SDL.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

using namespace engine;

namespace {

constexpr int kSide = 8;
constexpr float kHalfSide = kSide / 2.0f;
constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr Size kScreen{kWidth, kHeight};
/// As many quads as one of the batcher's draw calls takes.
constexpr int kQuadsADraw = 12288;

/// Translucent, so that no contender can do without blending.
Image spritePicture()
{
    return Image(kSide, kSide, {255, 160, 120, 200});
}

struct Mover {
    Vec2 place;
    Vec2 speed;
    float degrees = 0;

    void advance()
    {
        place += speed;
        // Wraps without a jump: 361 becomes 4, just as 364 would be after a full turn.
        degrees = degrees < 360 ? degrees + 3 : degrees - 357;
        // The place may lie outside for one frame, by less than a step, and the turned speed
        // brings it back on the next.
        if (place.x < 0 || place.x > kWidth)
            speed.x = -speed.x;
        if (place.y < 0 || place.y > kHeight)
            speed.y = -speed.y;
    }
};

/// Moves the sprites and times their frames.
class Drawer : public Contender {
public:
    explicit Drawer(int sprites)
    {
        // The fixed seed gives every contender of the same size the same sprites. Braced lists are
        // evaluated from left to right, so the draws go to place, speed and angle in a set order;
        // speeds fall between -2 and 2 points a frame.
        std::mt19937 generator(1);
        std::uniform_real_distribution<float> share;
        const auto next = [&] { return share(generator); };
        for (int i = 0; i < sprites; ++i)
            movers_.push_back({kScreen.at({next(), next()}), {4 * next() - 2, 4 * next() - 2}, 360 * next()});
    }
    double timeFrames(int count) final
    {
        // The contenders take turns in one process, so another one's context may be current.
        makeCurrent();
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < count; ++frame) {
            drawFrame();
            // Keeps a frame's work from running on into the next one or past the end of the clock.
            // HandFilled also relies on it to overwrite its vertices without waiting.
            glFinish();
        }
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

protected:
    void openContext()
    {
        if (!context_.open("", kWidth, kHeight, 0, {8, 8, 8, 8}))
            std::exit(EXIT_FAILURE);
        rememberContext();
    }
    // Must run while the contender's new context is still current, as it takes whatever is current
    // for its own.
    void rememberContext()
    {
        window_ = SDL_GL_GetCurrentWindow();
        gl_ = SDL_GL_GetCurrentContext();
    }
    void makeCurrent() { SDL_GL_MakeCurrent(window_, gl_); }
    virtual void drawFrame() = 0;

    std::vector<Mover> movers_;

private:
    // Stays unopened in SdlRenderer, whose renderer brings its own window and context.
    Context context_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext gl_ = nullptr;
};

class Nodes : public Drawer {
public:
    explicit Nodes(int sprites) : Drawer(sprites)
    {
        // The context comes first, then the runtime, and only then the scene and its texture. All
        // sprites share one frame, and there are as many children as movers, which drawFrame
        // counts on when it walks both together.
        openContext();
        runtime_ = std::make_unique<Runtime>(Runtime::Options{".", std::filesystem::temp_directory_path(), kScreen});
        Director::get().run(Scene::create());
        SpriteFrame* frame = SpriteFrame::create(Texture::create(spritePicture(), 1));
        for (int i = 0; i < sprites; ++i)
            Director::get().getRunningScene()->addChild(Sprite::createWithFrame(frame));
    }
    ~Nodes() override
    {
        // The runtime has to be taken down in its own context, not in that of the contender that
        // drew last.
        makeCurrent();
        runtime_.reset();
    }

private:
    void drawFrame() override
    {
        auto sprite = Director::get().getRunningScene()->getChildren().begin();
        for (Mover& mover : movers_) {
            mover.advance();
            (*sprite)->setPosition(mover.place);
            (*sprite++)->setRotation(mover.degrees);
        }
        Director::get().step();
        Renderer& renderer = Renderer::get();
        renderer.drawOn({.viewport = {{}, kScreen}, .points = kScreen}, kBlack, [&] { renderer.drawScene(); });
    }

    std::unique_ptr<Runtime> runtime_;
};

class SdlRenderer : public Drawer {
public:
    explicit SdlRenderer(int sprites) : Drawer(sprites)
    {
        // SDL reads the driver and batching hints when it creates the renderer and the scale
        // quality when it creates a texture, so they are set before both. Batching is asked for
        // because naming a driver turns it off by default.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        if (SDL_CreateWindowAndRenderer(kWidth, kHeight, SDL_WINDOW_OPENGL, &window_, &renderer_) != 0)
            std::exit(EXIT_FAILURE);
        rememberContext();
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
        SDL_UpdateTexture(texture_, nullptr, spritePicture().pixels().data(), kSide * sizeof(Color));
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    }
    ~SdlRenderer() override
    {
        // Frees the texture too, and has to come before the window that it draws in.
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
    }

private:
    void drawFrame() override
    {
        SDL_RenderClear(renderer_);
        for (Mover& mover : movers_) {
            mover.advance();
            // SDL wants the top left corner and turns the box about its centre: a sprite at (100,
            // 200) gets a box from (96, 196).
            const SDL_FRect box{mover.place.x - kHalfSide, mover.place.y - kHalfSide, kSide, kSide};
            SDL_RenderCopyExF(renderer_, texture_, nullptr, &box, mover.degrees, nullptr, SDL_FLIP_NONE);
        }
        // With batching the copies are only queued until here; without the flush, glFinish would
        // have nothing to wait for.
        SDL_RenderFlush(renderer_);
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
};

/// The least that GL can be asked to do, the way our fastest code does it: each sprite turned by our own sine and
/// cosine, its corners written straight into the driver's memory, and places and texture coordinates only, with no
/// tint, no culling, no tree and one mapping a frame.
class HandFilled : public Drawer {
public:
    explicit HandFilled(int sprites) : Drawer(sprites)
    {
        openContext();
        // What these three set up stays bound, as nothing else draws in this context, so drawFrame
        // binds nothing itself.
        useShaders();
        usePicture();
        useBuffers();
        glEnable(GL_BLEND);
        // Fits colours already multiplied by their alpha, as usePicture uploads them.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        map_ = reinterpret_cast<PFNGLMAPBUFFERRANGEEXTPROC>(SDL_GL_GetProcAddress("glMapBufferRangeEXT"));
        unmap_ = reinterpret_cast<PFNGLUNMAPBUFFEROESPROC>(SDL_GL_GetProcAddress("glUnmapBufferOES"));
        // The extension is checked as well, since a driver may return an address for a function
        // that it does not support.
        if (!SDL_GL_ExtensionSupported("GL_EXT_map_buffer_range") || !map_ || !unmap_) {
            std::fprintf(stderr, "The driver lends out no vertex memory, which the floor is written into.\n");
            std::exit(EXIT_FAILURE);
        }
    }

private:
    // Has to stay four packed floats, which the shader reads as one vec4.
    struct Vertex {
        Vec2 place;
        Vec2 texel;
    };

    static void useShaders()
    {
        const GLuint program = glCreateProgram();
        const auto attach = [program](GLenum kind, const char* source) {
            const GLuint shader = glCreateShader(kind);
            glShaderSource(shader, 1, &source, nullptr);
            glCompileShader(shader);
            glAttachShader(program, shader);
        };
        // Half of kWidth and kHeight are written out here: (0, 0) goes to the lower left corner at
        // (-1, -1) and (640, 960) to (1, 1).
        attach(GL_VERTEX_SHADER, R"(attribute vec4 vertex; varying vec2 texel;
            void main() { gl_Position = vec4(vertex.xy / vec2(320, 480) - 1.0, 0, 1); texel = vertex.zw; })");
        attach(GL_FRAGMENT_SHADER, R"(precision highp float; uniform sampler2D picture; varying vec2 texel;
            void main() { gl_FragColor = texture2D(picture, texel); })");
        glLinkProgram(program);
        glUseProgram(program);
    }

    static void usePicture()
    {
        const Texture::Pixels pixels(spritePicture());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.premultiplied.pixels().data());
        // The default filter needs mipmaps, and without them the texture would sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    void useBuffers() const
    {
        std::vector<GLushort> indices;
        for (int quad = 0; quad < kQuadsADraw; ++quad) {
            // Two triangles share the corners 1 and 2, so quad 1 takes 4, 5, 6, 6, 5, 7. The last
            // index, 4 * 12288 - 1 = 49151, fits into 16 bits.
            for (const int corner : {0, 1, 2, 2, 1, 3})
                indices.push_back(static_cast<GLushort>(4 * quad + corner));
        }
        GLuint buffers[2];
        glGenBuffers(2, buffers);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes()), nullptr, GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
    }

    std::size_t bytes() const { return 4 * movers_.size() * sizeof(Vertex); }

    void drawFrame() override
    {
        // Nothing that the driver still draws from is written: each frame ends when its last pixel is drawn.
        const GLbitfield access =
            GL_MAP_WRITE_BIT_EXT | GL_MAP_INVALIDATE_BUFFER_BIT_EXT | GL_MAP_UNSYNCHRONIZED_BIT_EXT;
        // Invalidating drops the old contents, so every vertex has to be written anew each frame.
        auto* vertex = static_cast<Vertex*>(map_(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes()), access));
        for (Mover& mover : movers_) {
            mover.advance();
            // The angle is negated because y runs upwards here, where a positive angle would turn
            // against the clock, while SDL turns clockwise.
            const Vec2 across = Vec2::towards(-mover.degrees) * kHalfSide;
            const Vec2 up{-across.y, across.x};
            *vertex++ = {mover.place - across - up, {0, 1}};
            *vertex++ = {mover.place + across - up, {1, 1}};
            *vertex++ = {mover.place - across + up, {0, 0}};
            *vertex++ = {mover.place + across + up, {1, 0}};
        }
        // GL does not draw from a buffer that is still mapped.
        unmap_(GL_ARRAY_BUFFER);
        glClear(GL_COLOR_BUFFER_BIT);
        const auto quads = static_cast<int>(movers_.size());
        // Each draw reuses the same indices and moves the start of the vertices instead: 100,000
        // sprites take nine draws, the last with 1,696 quads.
        for (int first = 0; first < quads; first += kQuadsADraw) {
            glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                                  reinterpret_cast<const void*>(4 * first * sizeof(Vertex)));
            glDrawElements(GL_TRIANGLES, 6 * std::min(kQuadsADraw, quads - first), GL_UNSIGNED_SHORT, nullptr);
        }
    }

    PFNGLMAPBUFFERRANGEEXTPROC map_ = nullptr;
    PFNGLUNMAPBUFFEROESPROC unmap_ = nullptr;
};

} // namespace

// A failure that a constructor notices ends the process, so the caller gets no null to check for.
std::unique_ptr<Contender> drawByHand(int sprites)
{
    return std::make_unique<HandFilled>(sprites);
}

std::unique_ptr<Contender> drawAsNodes(int sprites)
{
    return std::make_unique<Nodes>(sprites);
}

std::unique_ptr<Contender> drawBySdl(int sprites)
{
    return std::make_unique<SdlRenderer>(sprites);
}
