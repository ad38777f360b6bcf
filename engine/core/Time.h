// Frame time, time scale and the frame counter, shared by the whole process.
#pragma once

#include <cstdint>

namespace engine {

/// Game time. Scaled values stand still while the time scale is 0; unscaled ones never do.
class Time {
public:
    /// Seconds of the current frame, scaled (inside FixedUpdate: the fixed step).
    static float deltaTime() { return state().deltaTime; }
    static float unscaledDeltaTime() { return state().unscaledDeltaTime; }
    static float timeScale() { return state().timeScale; }
    static void SetTimeScale(float scale) { state().timeScale = scale < 0 ? 0 : scale; }
    /// Seconds of one fixed (physics) step.
    static float fixedDeltaTime() { return state().fixedDeltaTime; }
    /// Scaled seconds since the process started.
    static double time() { return state().time; }
    static double unscaledTime() { return state().unscaledTime; }
    /// Frames since the process started.
    static int64_t frameCount() { return state().frameCount; }

    struct State {
        float deltaTime = 0;
        float unscaledDeltaTime = 0;
        float timeScale = 1;
        float fixedDeltaTime = 0.02f;
        double time = 0;
        double unscaledTime = 0;
        int64_t frameCount = 0;
    };
    /// The engine's own access for advancing the clock; tests may reset it.
    static State& state();
    static void Reset() { state() = State{}; }
};

}  // namespace engine
