// Frames of the game at 1280 x 720 on Mesa's software renderer (SDL's offscreen driver unless
// SDL_VIDEODRIVER says otherwise): the world's step, the CPU work of building the frame, and the whole
// frame until the rasteriser is done. Figures per frame; the median of all measured frames.
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Project.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/Gl.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Screen.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

/// One window and renderer for the whole program, as the game has.
SceneRenderer* Renderer() {
    static SceneRenderer* renderer = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        SDL_Init(SDL_INIT_VIDEO);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_Window* window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
        if (!window || !SDL_GL_CreateContext(window)) return static_cast<SceneRenderer*>(nullptr);
        SDL_GL_SetSwapInterval(0);
        auto made = SceneRenderer::Create();
        return made ? std::move(made).Value().release() : nullptr;
    }();
    return renderer;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

/// Steps and draws the current world once per iteration and reports the figures.
void MeasureFrames(benchmark::State& state, World& world) {
    SceneRenderer* renderer = Renderer();
    // Warm up: terrain chunks, prop placement, glyph atlases and shader variants are made once.
    for (int i = 0; i < 30; ++i) {
        world.Step(1.0f / 60.0f);
        renderer->Render(world, kWidth, kHeight);
    }
    glFinish();
    std::vector<double> frame, build, step;
    double drawCalls = 0, triangles = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        world.Step(1.0f / 60.0f);
        const Clock::time_point stepped = Clock::now();
        renderer->Render(world, kWidth, kHeight);
        glFinish();
        frame.push_back(Ms(Clock::now() - start));
        step.push_back(Ms(stepped - start));
        build.push_back(renderer->Stats().buildMilliseconds);
        drawCalls += renderer->Stats().drawCalls;
        triangles += static_cast<double>(renderer->Stats().triangles);
    }
    const double frames = static_cast<double>(frame.size());
    state.counters["frame_ms_median"] = Median(frame);
    state.counters["fps_median"] = 1000.0 / std::max(Median(frame), 1e-6);
    state.counters["build_ms_median"] = Median(build);
    state.counters["step_ms_median"] = Median(step);
    state.counters["draw_calls"] = drawCalls / frames;
    state.counters["triangles"] = triangles / frames;
}

void BootProject() {
    Log::SetEcho(false);
    Assets::SetRoot(QUEN_SOURCE_DIR "/assets");
    Project::Load();
    Platform::Configure(PlatformHost::Headless, "");
    Prefs::Close();
    // A returning player: no tutorial holding the game still.
    Prefs::SetInt("tutor", 1);
    Random::InitState(1);
    Time::Reset();
    Screen::SetSize(kWidth, kHeight);
}

void GameScene(benchmark::State& state) {
    if (!Renderer()) return state.SkipWithError("no OpenGL 3.3 core context");
    BootProject();
    World world;
    if (!world.LoadSceneNow("game")) return state.SkipWithError("the game scene does not load");
    MeasureFrames(state, world);
}
BENCHMARK(GameScene)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(240);

// The forest-heavy slice of the render tests: 2,200 trees and rocks, a village, a herd and the HUD.
void WorldSlice(benchmark::State& state) {
    if (!Renderer()) return state.SkipWithError("no OpenGL 3.3 core context");
    BootProject();
    World world;
    std::ifstream file(QUEN_SOURCE_DIR "/tests/engine/render/fixtures/world-slice.json");
    std::stringstream text;
    text << file.rdbuf();
    if (!world.LoadSceneFromJson("slice", "world-slice.json", Json::parse(text.str()))) {
        return state.SkipWithError("the world slice does not load");
    }
    MeasureFrames(state, world);
}
BENCHMARK(WorldSlice)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(240);

}  // namespace

// Mesa's software rasteriser keeps caches it never frees; sanitizer builds of the benchmark need this.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libLLVM\n";
}
