// Puts a "Loading…" frame on screen before a scene load replaces the world's objects.
#pragma once

#include "engine/core/System.h"

#include <functional>

namespace engine {

/// Added to a world by the windowed app. A scene load asked for during a frame happens at the frame's
/// end and may take a while (a big scene, the terrain's file); the app's `show` is called once before
/// it starts: after Update when the load is already pending then, else just before the old scene goes.
class LoadingNotice final : public System {
public:
    void AfterUpdate() override;
    void SceneUnloading() override;

    /// Draws and presents the notice; empty shows nothing.
    std::function<void()> show;

private:
    /// The pending load has had its notice already.
    bool announced_ = false;
};

}  // namespace engine
