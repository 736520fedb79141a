/*
 * Measures the engine's sprite drawing between a floor and a peer, all at 1080 by 1920. The floor
 * draws one textured quad with plain GL; the other two draw a backdrop and 1000 translucent
 * sprites, once through the engine's draw list and once through SDL's renderer. Both take the same
 * pictures and places from the helpers here, so their times can be set side by side. Each
 * benchmark does its setting up first and hands Measure a function that draws one whole frame.
 */
#include <random>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/input/Screen.h"
#include "engine/platform/Offscreen.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/render/Atlas.h"

namespace engine {
namespace {

constexpr Vec2Int kScreen{1080, 1920};
constexpr int kSpriteSide = 64;
constexpr int kSpriteCount = 1000;

Bitmap Backdrop() {
    Bitmap bitmap = Bitmap::Blank(kScreen);
    for (int y = 0; y < kScreen.y; ++y) {
        for (int x = 0; x < kScreen.x; ++x) {
            // The casts keep the low eight bits, so the colours repeat every 256 pixels: x = 300
            // gives a red of 44. Alpha is full throughout, so the picture is opaque.
            bitmap.At(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 128, 255};
        }
    }
    return bitmap;
}

/// A white blot that fades towards its edges, but leaves no margin that could be trimmed.
Bitmap Blot() {
    Bitmap bitmap = Bitmap::Blank(Vec2Int(kSpriteSide));
    for (int y = 0; y < kSpriteSide; ++y) {
        for (int x = 0; x < kSpriteSide; ++x) {
            // The distance from the middle, in sides: 0 at pixel (32, 32) and about 0.707 at pixel
            // (0, 0). As it stays below 1, the values run from 74 to 255 and no pixel is fully
            // transparent.
            const float fromMiddle = glm::length(Vec2(x, y) / static_cast<float>(kSpriteSide) - 0.5f);
            // All four channels get the same number, which is white already multiplied by its
            // alpha. Blending must not multiply it again.
            bitmap.At(x, y).fill(static_cast<std::uint8_t>(255.0f * (1.0f - fromMiddle)));
        }
    }
    return bitmap;
}

/// Bottom-left corners. Like those of anything that moves, they fall between pixels.
std::vector<Vec2> SpritePlaces() {
    // The fixed seed gives both sprite benchmarks the same places, in every run.
    std::mt19937 random(1);
    std::uniform_real_distribution<float> fraction;
    std::vector<Vec2> places(kSpriteCount);
    for (Vec2& place : places) {
        // Taking off the side keeps the whole sprite on the screen: corners lie between 0 and 1016
        // across and between 0 and 1856 up. The braces also fix the order of the two draws, x
        // before y.
        place = Vec2{fraction(random), fraction(random)} * Vec2(kScreen - kSpriteSide);
    }
    return places;
}

/// The first frame compiles shaders and copies textures, and is not timed.
template <class Frame>
void Measure(benchmark::State& state, Frame frame) {
    frame();
    for ([[maybe_unused]] const auto iteration : state) {
        frame();
    }
}

void FullScreenQuad(benchmark::State& state) {
    // GL calls need a current context, so the surface comes before everything else.
    const GlSurface surface;
    const RenderTarget target(kScreen);
    // The corners come from gl_VertexID alone, so no vertex buffer is needed: vertices 0 to 3 give
    // uv (0, 0), (1, 0), (0, 1) and (1, 1), the order that a triangle strip wants.
    const GlObject program = GlObject::Program(R"(
        out vec2 uv;
        void main() {
            uv = vec2(gl_VertexID % 2, gl_VertexID / 2);
            gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
        })",
                                               R"(
        precision highp float;
        uniform sampler2D picture;
        in vec2 uv;
        out vec4 pixel;
        void main() { pixel = texture(picture, uv); })");
    const GlObject texture = GlObject::Texture();
    glUseProgram(program.Name());
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    // The default filter reads mipmaps, which this texture does not have. Without this line it
    // would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // The temporary bitmap lives until the end of this statement, and GL has copied its pixels by
    // then.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kScreen.x, kScreen.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 Backdrop().pixels.data());
    Measure(state, [&] {
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        target.Finish();
    });
}

void Sprites(benchmark::State& state) {
    const TemporaryFolder data;
    const Engine engine({.dataFolder = data.Path()});
    Screen().Resize(kScreen);
    const TextureRegion backdrop = Atlas().Add(Backdrop());
    const TextureRegion blot = Atlas().Add(Blot());
    const std::vector<Vec2> places = SpritePlaces();
    Offscreen offscreen;
    DrawList list;
    int drawCalls = 0;
    Measure(state, [&] {
        // The list is built anew in each frame, so building it is part of the measured time.
        list.Clear();
        list.AddQuad(Mat4(1.0f), {Vec2(0.0f), kScreen}, backdrop, {});
        for (const Vec2& place : places) {
            list.AddQuad(Mat4(1.0f), Rect::FromSize(place, Vec2(kSpriteSide)), blot, {});
        }
        // Every frame holds the same quads, so the count of the last one can stand for all.
        drawCalls = offscreen.Draw(list);
    });
    state.counters["draw_calls"] = drawCalls;
}

// Ties an SDL object to its destroy function. SDL reports failure by returning null, which becomes
// an exception with SDL's own message.
template <auto Destroy>
auto Own(auto* object) {
    if (object == nullptr) {
        throw std::runtime_error(SDL_GetError());
    }
    return std::unique_ptr<std::remove_pointer_t<decltype(object)>, decltype(Destroy)>(object, Destroy);
}

void SdlRendererSprites(benchmark::State& state) {
    const GlSurface videoSystem;
    // Goes back to SDL's default context attributes, so that those set earlier do not carry over
    // to the window below.
    SDL_GL_ResetAttributes();
    // SDL reads these hints when it creates the renderer and the textures, so they must be set
    // before either.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Locals are destroyed in reverse order, so the textures go before the renderer, and the
    // renderer before its window.
    const auto window = Own<SDL_DestroyWindow>(SDL_CreateWindow("", 0, 0, kScreen.x, kScreen.y, SDL_WINDOW_OPENGL));
    const auto renderer = Own<SDL_DestroyRenderer>(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
    const auto load = [&](const Bitmap& bitmap, SDL_BlendMode blending) {
        // RGBA32 means the bytes red, green, blue, alpha in memory on any machine, which is how
        // the bitmaps are filled.
        auto texture = Own<SDL_DestroyTexture>(SDL_CreateTexture(
            renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.size.x, bitmap.size.y));
        SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(),
                          bitmap.size.x * static_cast<int>(sizeof(Pixel)));
        SDL_SetTextureBlendMode(texture.get(), blending);
        return texture;
    };
    // The blot's colour already contains its alpha, so the source is added at full weight and only
    // the destination is scaled. SDL's usual blend mode would multiply by alpha a second time and
    // darken the edges.
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    const auto backdrop = load(Backdrop(), SDL_BLENDMODE_NONE);
    const auto blot = load(Blot(), premultiplied);
    const std::vector<Vec2> places = SpritePlaces();
    Measure(state, [&] {
        SDL_RenderCopy(renderer.get(), backdrop.get(), nullptr, nullptr);
        for (const Vec2& place : places) {
            // SDL measures y down from the top, while the places are bottom-left corners: a place
            // at y = 0 gets a top of 1856, and one at y = 1856 gets 0.
            const SDL_FRect rect{place.x, static_cast<float>(kScreen.y - kSpriteSide) - place.y, kSpriteSide,
                                 kSpriteSide};
            SDL_RenderCopyF(renderer.get(), blot.get(), nullptr, &rect);
        }
        // With batching on, SDL has only queued the copies so far. The flush issues them and
        // glFinish waits until they are carried out, so that the time includes the drawing.
        SDL_RenderFlush(renderer.get());
        glFinish();
    });
}

BENCHMARK(FullScreenQuad)->Name("Floor/FullScreenQuad")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Sprites)->Name("Render/Sprites")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SdlRendererSprites)->Name("Peer/SdlRendererSprites")->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace engine
