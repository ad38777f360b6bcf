// Fixture for UI tests: a 1280 x 720 screen, scene snippets and pointer helpers.
#pragma once

#include "tests/common/SceneFixture.h"

#include "engine/ui/UiSystem.h"

#include <string>

namespace quentest {

class UiFixture : public SceneFixture {
protected:
    UiFixture();
    ~UiFixture() override;

    /// The UI system of the test world (fails the test if no canvas was enabled).
    engine::UiSystem& Ui();
    /// A pointer going down, optionally moving, and up, each followed by a frame.
    void Tap(int pointerId, engine::Vector2 at);
    /// Path of the topmost raycast target at a point, or "" when nothing is hit.
    std::string HitPath(engine::Vector2 at);
};

}  // namespace quentest
