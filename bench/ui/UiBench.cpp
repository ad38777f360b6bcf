// Cost of the UI's per-frame work on a HUD-sized tree: the draw list, hit tests and routed drags.
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

/// A canvas with `panels` panels of 4 x 4 images each, every image with a child image (a HUD of
/// windows, bars and icons).
struct Hud {
    explicit Hud(int panels) {
        Log::SetEcho(false);
        Screen::SetSize(1280, 720);
        world.CreateObject("EventSystem")->AddComponent<EventSystem>();
        Object* canvas = world.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        for (int p = 0; p < panels; ++p) {
            Object* panel = world.CreateObject("Panel", &canvas->transform());
            auto* rect = panel->AddComponent<RectTransform>();
            rect->sizeDelta = {300, 300};
            // Columns are 310 apart for 300-wide panels, so p = 0 to 3 gives x offsets -465, -155,
            // 155 and 465 with gaps of 10. Rows step by just 50, so p = 4 overlaps p = 0: the
            // 12-panel runs have stacked panels, the 4-panel runs have one row.
            rect->anchoredPosition = {static_cast<float>(p % 4) * 310 - 465,
                                      static_cast<float>(p / 4) * 50 - 200};
            panel->AddComponent<UiImage>();
            for (int i = 0; i < 16; ++i) {
                Object* icon = world.CreateObject("Icon", &panel->transform());
                auto* iconRect = icon->AddComponent<RectTransform>();
                iconRect->sizeDelta = {60, 60};
                // The offsets -105, -35, 35 and 105 are symmetric about 0 and leave 10 between
                // 60-wide icons.
                iconRect->anchoredPosition = {static_cast<float>(i % 4) * 70 - 105,
                                              static_cast<float>(i / 4) * 70 - 105};
                icon->AddComponent<UiImage>();
                Object* badge = world.CreateObject("Badge", &icon->transform());
                badge->AddComponent<RectTransform>()->sizeDelta = {20, 20};
                // Badges are drawn but opt out of hit tests, so 16 of the 33 images in each panel
                // cost DrawList work without being raycast targets.
                badge->AddComponent<UiImage>()->raycastTarget = false;
            }
        }
    }
    World world;
};

void BM_DrawList(benchmark::State& state) {
    Hud hud(static_cast<int>(state.range(0)));
    UiSystem& ui = hud.world.GetSystem<UiSystem>();
    for (auto _ : state) benchmark::DoNotOptimize(ui.DrawList());
    // Read after the timed loop, so this call is not measured. The tree holds 132 images for 4
    // panels and 396 for 12.
    state.counters["graphics"] = static_cast<double>(ui.DrawList().size());
}
BENCHMARK(BM_DrawList)->Arg(4)->Arg(12);

void BM_Raycast(benchmark::State& state) {
    Hud hud(static_cast<int>(state.range(0)));
    UiSystem& ui = hud.world.GetSystem<UiSystem>();
    for (auto _ : state) benchmark::DoNotOptimize(ui.Raycast({640, 360}));
}
BENCHMARK(BM_Raycast)->Arg(4)->Arg(12);

/// One frame in which two thumbs each move twice (the joystick and the camera drag).
void BM_FrameWithTwoDraggingPointers(benchmark::State& state) {
    Hud hud(static_cast<int>(state.range(0)));
    // Both presses are stepped before the loop, so the timed frames contain moves of pointers that
    // are already down.
    Input::InjectPointerDown(1, 200, 200);
    Input::InjectPointerDown(2, 1000, 300);
    hud.world.Step(1.0f / 60);
    float x = 0;
    for (auto _ : state) {
        // x climbs to 101 and then returns to 0, which keeps pointer 1 within 200 to 301 and
        // pointer 2 within 899 to 1000 however many iterations run.
        x = x > 100 ? 0 : x + 1;
        Input::InjectPointerMove(1, 200 + x, 200);
        Input::InjectPointerMove(1, 200 + x, 210);
        Input::InjectPointerMove(2, 1000 - x, 300);
        Input::InjectPointerMove(2, 1000 - x, 310);
        hud.world.Step(1.0f / 60);
    }
}
BENCHMARK(BM_FrameWithTwoDraggingPointers)->Arg(4)->Arg(12);

}  // namespace
