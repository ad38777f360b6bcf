// Test fixture: a fresh world built from a JSON snippet, stepped with a fixed frame time.
#pragma once

#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quentest {

class SceneFixture : public ::testing::Test {
protected:
    SceneFixture();
    ~SceneFixture() override;

    /// Builds a scene from JSON text; fails the test with the loader's error line if it does not load.
    bool Load(const std::string& sceneJson);
    /// Steps `count` frames of `dt` unscaled seconds.
    void Frames(int count, float dt = 1.0f / 60.0f);
    /// Steps frames of `dt` until `seconds` of unscaled time have passed.
    void Simulate(float seconds, float dt = 1.0f / 60.0f);
    engine::Object* Find(const std::string& path) const;
    /// Whether any log line since the fixture started contains `text`.
    static bool Logged(const std::string& text);
    static int CountLogged(const std::string& text);

    std::unique_ptr<engine::World> world;
};

}  // namespace quentest
