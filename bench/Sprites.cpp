// 10,000 moving, turning sprites, drawn in three ways: as the engine's nodes, by SDL's renderer, and from one
// hand-filled vertex buffer. The contenders take turns frame by frame, so that a busy machine slows them all alike.

#include "engine/render/Context.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Runtime.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string_view>

using namespace engine;

namespace {

constexpr int kSpriteCount = 10'000;
constexpr int kSide = 8;
constexpr float kHalfSide = kSide / 2.0f;
constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr Size kScreen{kWidth, kHeight};
constexpr int kFrames = 400;
/// How much longer the nodes may take than the hand-filled buffer: on the software rasteriser, which paints the same
/// pixels for both, and without it, where only the work of the processor is left.
constexpr double kMostRatioRasterised = 1.03;
constexpr double kMostRatioWithoutRasteriser = 1.5;

/// The last run's time of the nodes against the hand-filled buffer's.
double nodesAgainstHandFilled = 0;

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
        degrees = degrees < 360 ? degrees + 3 : degrees - 357;
        if (place.x < 0 || place.x > kWidth)
            speed.x = -speed.x;
        if (place.y < 0 || place.y > kHeight)
            speed.y = -speed.y;
    }
};

/// One way of drawing the movers, in a window and a context of its own.
class Contender {
public:
    Contender()
    {
        std::mt19937 generator(1);
        std::uniform_real_distribution<float> share;
        const auto next = [&] { return share(generator); };
        for (int i = 0; i < kSpriteCount; ++i)
            movers_.push_back({kScreen.at({next(), next()}), {4 * next() - 2, 4 * next() - 2}, 360 * next()});
    }
    virtual ~Contender() = default;

    void timeFrame()
    {
        makeCurrent();
        const auto start = std::chrono::steady_clock::now();
        drawFrame();
        glFinish();
        times_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    double medianMilliseconds()
    {
        std::ranges::sort(times_);
        return times_[times_.size() / 2];
    }

protected:
    void openContext()
    {
        if (!context_.open("", kWidth, kHeight, 0, {8, 8, 8, 8}))
            std::exit(EXIT_FAILURE);
        rememberContext();
    }
    void rememberContext()
    {
        window_ = SDL_GL_GetCurrentWindow();
        gl_ = SDL_GL_GetCurrentContext();
    }
    void makeCurrent() { SDL_GL_MakeCurrent(window_, gl_); }
    virtual void drawFrame() = 0;

    std::vector<Mover> movers_;

private:
    Context context_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext gl_ = nullptr;
    std::vector<double> times_;
};

class Nodes : public Contender {
public:
    Nodes()
    {
        openContext();
        Director::get().run(Scene::create());
        SpriteFrame* frame = SpriteFrame::create(Texture::create(spritePicture(), 1));
        for (int i = 0; i < kSpriteCount; ++i)
            Director::get().getRunningScene()->addChild(Sprite::createWithFrame(frame));
    }
    ~Nodes() override { makeCurrent(); }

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

    Runtime runtime_{{".", std::filesystem::temp_directory_path(), kScreen}};
};

class SdlRenderer : public Contender {
public:
    SdlRenderer()
    {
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
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
    }

private:
    void drawFrame() override
    {
        SDL_RenderClear(renderer_);
        for (Mover& mover : movers_) {
            mover.advance();
            const SDL_FRect box{mover.place.x - kHalfSide, mover.place.y - kHalfSide, kSide, kSide};
            SDL_RenderCopyExF(renderer_, texture_, nullptr, &box, mover.degrees, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderFlush(renderer_);
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
};

/// The least that GL can be asked to do: places and texture coordinates, no tint, no culling, one draw call.
class HandFilled : public Contender {
public:
    HandFilled()
    {
        openContext();
        useShaders();
        usePicture();
        useBuffers();
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

private:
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
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    static void useBuffers()
    {
        std::vector<GLushort> indices;
        for (int sprite = 0; sprite < kSpriteCount; ++sprite) {
            for (const int corner : {0, 1, 2, 2, 1, 3})
                indices.push_back(static_cast<GLushort>(4 * sprite + corner));
        }
        GLuint buffers[2];
        glGenBuffers(2, buffers);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    }

    void drawFrame() override
    {
        Vertex* vertex = vertices_.data();
        for (Mover& mover : movers_) {
            mover.advance();
            const float angle = toRadians(mover.degrees);
            const Vec2 across = Vec2{std::cos(angle), -std::sin(angle)} * kHalfSide;
            const Vec2 up{-across.y, across.x};
            *vertex++ = {mover.place - across - up, {0, 1}};
            *vertex++ = {mover.place + across - up, {1, 1}};
            *vertex++ = {mover.place - across + up, {0, 0}};
            *vertex++ = {mover.place + across + up, {1, 0}};
        }
        glClear(GL_COLOR_BUFFER_BIT);
        glBufferData(GL_ARRAY_BUFFER, std::span(vertices_).size_bytes(), vertices_.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, 6 * kSpriteCount, GL_UNSIGNED_SHORT, nullptr);
    }

    std::vector<Vertex> vertices_{4 * kSpriteCount};
};

void sprites(benchmark::State& state)
{
    if (!Context::ensure())
        return state.SkipWithError("no GL context");
    HandFilled byHand;
    SdlRenderer bySdl;
    Nodes asNodes;
    // Each goes first in turn, so that none always follows the one that leaves the caches coldest.
    std::array<Contender*, 3> order{&byHand, &bySdl, &asNodes};
    for (auto _ : state) {
        for (Contender* contender : order)
            contender->timeFrame();
        std::ranges::rotate(order, order.begin() + 1);
    }
    const double floor = byHand.medianMilliseconds();
    state.counters["hand-filled ms"] = floor;
    state.counters["SDL : hand-filled"] = bySdl.medianMilliseconds() / floor;
    nodesAgainstHandFilled = asNodes.medianMilliseconds() / floor;
    state.counters["nodes : hand-filled"] = nodesAgainstHandFilled;
}

} // namespace

BENCHMARK(sprites)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

/// Fails when the nodes take more than their limit.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const char* noRasteriser = std::getenv("GALLIUM_NOOP");
    const bool rasterised = !noRasteriser || std::string_view(noRasteriser) == "0";
    const double most = rasterised ? kMostRatioRasterised : kMostRatioWithoutRasteriser;
    const bool within = nodesAgainstHandFilled > 0 && nodesAgainstHandFilled <= most;
    std::printf("\n%7.2f%c times at most %.2f: 10,000 sprites as nodes against the hand-filled buffer\n",
                nodesAgainstHandFilled, within ? ' ' : '!', most);
    return within ? 0 : 1;
}
